// The screens the menus, the toolbar and the voucher list open, registered by name in one
// place. A menu entry whose screen is not registered stays visible but disabled; it comes
// alive as soon as its screen registers, with no change to the menu code.
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class ScreenRegistry {
 public:
  // Makes the screen, given the public members its opener sets before showing it (for
  // example {"GblVType": "SALEWI"}). The screen reads gMode and gSelVno itself when it loads.
  using Factory = std::function<QWidget*(const QVariantMap& members)>;

  // `name` is the screen's form name, e.g. "frmSale", "frmaccount".
  void add(const QString& name, Factory factory);
  bool has(const QString& name) const;
  QStringList names() const;

  // Shows a screen. By default its single instance: when it is already open it is brought to
  // the front, and a screen with a slot reopen(QVariantMap) is given the new members. With `newInstance` a further copy is made. Returns
  // the screen, or nullptr when no screen of that name is registered.
  QWidget* show(const QString& name, const QVariantMap& members = {}, bool newInstance = false);
  // The open single instance of a screen, if any.
  QWidget* instance(const QString& name) const;

  // Where shown screens go: the main window puts them into its MDI area. Without a host a
  // screen is shown as a top-level window owned by the registry.
  void setHost(std::function<void(QWidget*)> host);

  // Every request to show a screen, with the state its opener set (tests read it).
  struct Request {
    QString name;
    QVariantMap members;
    QString mode;       // gMode at the time
    long long selVno;   // gSelVno at the time
    bool newInstance;
  };
  const std::vector<Request>& requests() const { return requests_; }
  void clearRequests() { requests_.clear(); }
  // Forgets every registration and closes the screens it owns (tests).
  void reset();

 private:
  QHash<QString, Factory> factories_;
  QHash<QString, QPointer<QWidget>> singles_;
  std::function<void(QWidget*)> host_;
  std::unique_ptr<QWidget> owner_;  // parent of screens shown without a host
  std::vector<Request> requests_;
};

// The program's one registry of screens.
ScreenRegistry& Screens();

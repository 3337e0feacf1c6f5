// Argon2id password hashes through libsodium; see passwords.h.
#include "data/passwords.h"

#include <sodium.h>

namespace {
// Runs sodium_init once, on first use; every later call gets that first result without trying
// again.
bool ready() {
  static const bool ok = sodium_init() >= 0;
  return ok;
}
}  // namespace

QString HashPassword(const QString& password) {
  // An empty result means no hash was made, either here or when crypto_pwhash_str fails.
  if (!ready()) return {};
  const QByteArray utf8 = password.toUtf8();
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                        crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    return {};
  // The hash text libsodium writes is NUL-terminated ASCII, so Latin-1 reads it unchanged.
  return QString::fromLatin1(out);
}

bool IsPasswordHash(const QString& stored) { return stored.startsWith(QLatin1String("$argon2")); }

bool VerifyPassword(const QString& stored, const QString& password) {
  if (stored.isEmpty()) return false;
  // A row still holding clear text matches only the identical text.
  if (!IsPasswordHash(stored)) return stored == password;
  if (!ready()) return false;
  const QByteArray hash = stored.toLatin1();
  const QByteArray utf8 = password.toUtf8();
  // The salt and cost limits are read back from the stored string itself.
  return crypto_pwhash_str_verify(hash.constData(), utf8.constData(),
                                  static_cast<unsigned long long>(utf8.size())) == 0;
}

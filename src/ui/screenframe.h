// How a screen sits in the main window's workspace: in a frame (a sub-window) whose body
// scrolls when the workspace is smaller than the screen needs, sized to what the screen asks
// and never below what its controls need while the workspace has the room, placed wholly
// inside the workspace, and growing when the screen needs more room later (a panel opened).
// The screen that has the keys answers its own Alt+letter access keys before the menu bar.
#pragma once

#include <QSize>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// Puts `screen` into a new frame of `workspace` and shows it. The frame's size is the
// screen's own size when it sized itself, else its layout's, at least what its controls
// need, and at most the workspace; a screen that cannot be that small scrolls inside its
// frame. A screen with the property "Centred" set opens in the middle of the workspace.
// Closing the frame closes the screen first (its own question may keep both open); the
// frame carries the screen's caption.
QMdiSubWindow* FrameScreen(QMdiArea* workspace, QWidget* screen);

// The screen a frame holds, and the frame holding a screen (nullptr for a screen outside the
// workspace). A frame made without FrameScreen holds its widget directly.
QWidget* FramedScreen(const QMdiSubWindow* frame);
QMdiSubWindow* ScreenFrame(const QWidget* screen);

// Gives `screen` at least `size`, as far as the workspace has the room: its frame grows (never
// shrinks) and stays inside the workspace. A screen not yet framed grows itself, and its frame
// takes that size, bounded by the workspace, when it is made.
void GrowScreen(QWidget* screen, QSize size);
// Gives `screen` the room its layout asks for now, after a control of it came to need more
// (a grid whose rows were read), as GrowScreen does.
void GrowScreenToLayout(QWidget* screen);
// The framed screen `control` belongs to, nullptr when none holds it.
QWidget* ScreenHolding(const QWidget* control);
// The width the workspace leaves a framed screen: the workspace less its frame's edges and the
// scroll bar its body shows down its side; 0 for a screen in no workspace.
int ScreenRoomWidth(const QWidget* screen);

// While a screen of `workspace` has the focus, an Alt+letter that one of its own controls
// shows as its access key ("&Remove") goes to that control, not to the main window's menu
// bar ("&Reports"), nor to a control of another screen behind it: a button is pressed, a
// label's field, a box's first field or a tab's page takes the focus. When several of the
// screen's controls share the letter, each press moves the focus to the next of them. Other
// Alt+letters reach the menu bar as before. Owned by the workspace.
void ScreenAccessKeysFirst(QMdiArea* workspace);

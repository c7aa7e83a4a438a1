#pragma once

class QApplication;
class QObject;

namespace bramble {

// Rings the control that has the keyboard's focus in every window of the
// game (a dialog's button, box or list, a box's answer, the settings'
// choices): a bright line with dark either side, which reads at well over
// 3:1 on the dark dialogs and the light ones alike, where the style's own
// mark was a dark grey frame on black or nothing at all. It shows from the
// window's first showing on: the style keeps its mark hidden until the
// first Tab, and a player whose way in is the keyboard must see where the
// first key goes. The game window itself, which keeps the keyboard for its
// own keys, is ringed by its own focus (keys/target_focus.h). Installed
// for as long as the returned object lives.
QObject* ShowTheFocus(QApplication& app);

}  // namespace bramble

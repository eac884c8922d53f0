#pragma once

class QPushButton;
class QStyle;
class QWidget;

namespace zodiz {

// Style sheets read properties and object names through selectors that Qt
// only evaluates again when a widget is polished anew: after changing one,
// the widget is unpolished, polished and repainted. `alsoWith` is a second
// style to go through, for a widget styled by its container's sheet. A
// widget that was never polished is left to its first polish.
void repolish(QWidget* widget, QStyle* alsoWith = nullptr);

// A flat title-bar button that never takes the focus; the skin draws it by
// its object name.
QPushButton* makeTitleButton(QWidget* parent, const char* objectName);

} // namespace zodiz

// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPalette;
class QPushButton;
class QString;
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

// A rule that gives every widget the same colours, "QWidget { color: ...;
// selection-background-color: ...; selection-color: ... }", makes Qt build a
// palette of its own for each widget that nothing else styles; the
// application palette gives them the same colours for nothing. Takes such a
// rule out of `sheet` and puts its colours into `palette` the way the rule
// would have set them (text, window text, button text, placeholder text at
// half opacity, selection), in every colour group. Only a rule of exactly
// that shape is taken: selector QWidget alone, those declarations alone,
// plain colours. Returns whether one was taken.
bool liftUniversalColours(QString& sheet, QPalette& palette);

} // namespace zodiz

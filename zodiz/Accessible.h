// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractButton;
class QKeySequence;
class QLabel;
class QShortcut;
class QString;
class QWidget;

namespace zodiz {

// Names `field` for screen readers after the caption shown beside it: the
// caption's text without its closing colon (a screen reader says what the
// field is, then what it holds), and the caption becomes the field's buddy.
// Called again whenever the caption's text changes; the name is a copy.
void nameAfterCaption(QWidget* field, QLabel* caption);
// The same for a caption's text, when no label shows it.
void nameAfterCaption(QWidget* field, const QString& caption);

// Names a field that has no caption on screen. On Linux a combo box's
// accessible name is its current text, and a screen reader tells what it
// chooses by the label that points to it: a combo box gets a hidden label
// of that name as well.
void nameField(QWidget* field, const QString& name);

// Gives `button` a key that clicks it from anywhere in its window while it
// is shown and enabled. (The button's own shortcut would not last: setting
// its text replaces it with the text's mnemonic.) The tooltip is the
// caller's to word.
QShortcut* addShortcut(QAbstractButton* button, const QKeySequence& keys);

} // namespace zodiz

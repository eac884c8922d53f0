// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QWidget>

#include <initializer_list>

class QLabel;
class QToolButton;
class QVBoxLayout;

// A part of the add-device form folded under a header button: open, it
// shows its fields; folded, a summary of what the next group still gets
// from it. Its fields cost start-up time even hidden, so they are built the
// first time the section opens; until then the section holds its values
// itself, and answers for them the same either way.
//
// The object names follow the section's `name` ("Recording"):
// m_widget<name>Section (the section), verticalLayout_<name>Section,
// m_btn<name>Section (the header), m_label<name>Summary and m_widget<name>
// (the fields). The skin's style sheets select them by these names.
class FormSection : public QWidget
{
    Q_OBJECT
public:
    bool isOpen() const;
    QToolButton* header() const { return m_header; }
    // Where Tab leaves the section: its last field once built, else its
    // header.
    virtual QWidget* lastTabStop() const = 0;

public slots:
    // Opening builds the fields the first time.
    void setOpen(bool open);

signals:
    // The header was opened or folded, before the fields are shown: the
    // form keeps one section open at a time.
    void openChanged(bool open);
    // The fields were just built and the section's own Tab order set;
    // the form links them into its own.
    void fieldsBuilt();
    // The user changed one of the values (setting them is no edit).
    void edited();

protected:
    FormSection(const char* name, QWidget* parent);

    // Fills `box` (empty, with no layout yet) with the fields, showing the
    // values held so far.
    virtual void buildFields(QWidget* box) = 0;
    bool hasFields() const { return m_fields != nullptr; }
    // The header's text, and the fields' once built.
    virtual void retranslate() = 0;
    // What the folded section says it holds; empty when nothing is worth
    // saying.
    virtual QString summary() const = 0;
    // Shows summary(); the label is built the first time it has something
    // to say.
    void updateSummary();
    void changeEvent(QEvent* event) override;

private:
    void ensureFields();

    QByteArray m_name;
    QVBoxLayout* m_layout = nullptr;
    QToolButton* m_header = nullptr;
    QLabel* m_summary = nullptr;
    QWidget* m_fields = nullptr;
};

namespace formlayout {

// A caption above its field, close enough to read as one unit.
QVBoxLayout* fieldGroup(const char* name);

// Tab moves through `widgets` in the order given; a part not built yet
// (null) is left out, and takes its place when it is built.
void chainTabOrder(std::initializer_list<QWidget*> widgets);

} // namespace formlayout

// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCoreApplication>
#include <QString>

class QWidget;

// Money and quantities as the quote's pages show them and read them back:
// in the interface language's number format, and typed the same way.
class QuoteText
{
    Q_DECLARE_TR_FUNCTIONS(QuoteText)
public:
    // "1,234.50" (two decimals, the locale's separators).
    static QString money(double value);
    // "12", "2.5", "0.25": no decimals a whole number does not need.
    static QString quantity(double value);
    // For a field to edit: no group separators, "2.5" or "40" (a
    // quantity) and "49.90" or "180.00" (money).
    static QString editable(double value);
    static QString editableMoney(double value);
    // A price or quantity as typed: digits with at most one decimal point
    // (".", or the locale's) and two decimals, from 0 to `maximum`. False,
    // with `why` saying what is wrong, for anything else; a minus sign is
    // refused as negative.
    static bool parseAmount(const QString& text, double maximum, double& value, QString* why = nullptr);

    // Asks for a CSV file to write, starting at `suggested`; ".csv" is
    // added to a name typed without a suffix, and replacing a file of that
    // name is asked about (the file dialog asked about the name as typed).
    // Empty when cancelled.
    static QString askCsvToSave(QWidget* parent, const QString& caption, const QString& suggested);
    // Asks for a CSV file to read; empty when cancelled.
    static QString askCsvToOpen(QWidget* parent, const QString& caption, const QString& folder);
};

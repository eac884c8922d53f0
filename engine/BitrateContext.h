// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

#include <memory>

class BitrateTable;

// Storage formulas, with the total bitrate in kbps.
// Hours of recording that `diskGB` gigabytes hold.
double recordHoursForDisk(double diskGB, double totalKbps);
// Gigabytes that `hours` hours of recording need.
double diskGBForHours(int hours, double totalKbps);

// A small per-page holder of frame standard, encoding and an own table.
// Constructing one first regenerates DVRBitrateConfig.xml from the optional
// conversion source.
class BitrateContext
{
public:
    BitrateContext();
    ~BitrateContext();
    BitrateContext(const BitrateContext&) = delete;
    BitrateContext& operator=(const BitrateContext&) = delete;

    int frameStandard() const;
    void setFrameStandard(int standard);
    QString encoding() const;
    void setEncoding(const QString& encoding);
    BitrateTable* table() const;

    double recordHours(double diskGB, double totalKbps) const;
    double requiredDiskGB(int hours, double totalKbps) const;

private:
    int m_iFrameStandard = 0;
    QString m_strEncoding = QStringLiteral("H.264");
    std::unique_ptr<BitrateTable> m_pTable;
};

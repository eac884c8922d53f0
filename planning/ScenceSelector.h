// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "zodiz/BuiltOnShow.h"
#include "engine/ScenceItem.h"

#include <QMap>
#include <QPushButton>
#include <QString>
#include <QVector>
#include <QWidget>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QResizeEvent;
class QVBoxLayout;

// The scene chooser of the editor's variable-rate mode: one button per scene
// in a narrow list, and the picture of the chosen scene beside it.
//
// The skin draws the selected scene from the buttons' `checkable` property,
// so exactly one button (the selected one) is ever checkable.
class ScenceSelector : public zodiz::BuiltOnShow
{
    Q_OBJECT
public:
    // A scene button; defined below. Its class name is part of the skin's
    // interface: the style sheet selects it as
    // "ScenceSelector--ScenceQRaidoButton".
    class ScenceQRaidoButton;

    explicit ScenceSelector(QWidget* parent = nullptr);
    ~ScenceSelector() override;

    // The list, its buttons and the picture are built the first time the
    // selector is shown: it is hidden until the variable-rate mode is chosen.
    // Until then it keeps the scenes, the selection and the picture alone.
    void ensureUi() override;

    // Shows a picture file stretched to the picture area, or the failure
    // text when the path is empty or names no file.
    void setScencePicture(QString path);

    QString scencePicture() const { return m_strPicturePath; }
    // The button of a scene type, or null.
    ScenceQRaidoButton* scenceButton(int scenceType) const;
    // The scene type whose button is selected, or -1.
    int selectedScenceType() const;

signals:
    void signalScenceChanged(int scenceType);

public slots:
    void setScenceData(QVector<SCENCE_ITEM> scenceData);
    void addScenceItem(SCENCE_ITEM scenceItem);
    void OnScenceSelected(int sceneType);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    void repolish(QWidget* widget);
    void addScenceButton(const SCENCE_ITEM& scenceItem);
    void markSelected(int sceneType);
    void showScencePicture();

    // form
    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* m_labelScenceImage = nullptr;
    QListWidget* m_listWidgetScences = nullptr;
    QLabel* m_labelScence = nullptr;

    QMap<int, ScenceQRaidoButton*> m_mapScenceButtons;
    QString m_strPicturePath;
    QVector<SCENCE_ITEM> m_scences;
    int m_selectedType = -1;   // while the buttons are not built
    bool m_pictureGiven = false;
};

// Defined outside its enclosing class because the meta-object compiler only
// handles Q_OBJECT in a class defined at namespace scope.
class ScenceSelector::ScenceQRaidoButton : public QPushButton
{
    Q_OBJECT
public:
    ScenceQRaidoButton(QWidget* parent, int scenceType, const QString& scenceName);

    int scenceType() const { return m_iScenceType; }

signals:
    void signalScenceButtonClick(int scenceType);

private slots:
    void OnScenceButtonClicked();

private:
    int m_iScenceType = 0;
};

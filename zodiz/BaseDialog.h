// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QDialog>
#include <QMetaObject>
#include <QSize>
#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace zodiz {

class BaseTitle;

// Frameless dialog with a drawn title bar, a content area and a
// confirm/cancel bar. Run it through zodiz::DialogRunner.
//
// By default the title bar shows the close button only, and Confirm accepts
// and Cancel closes the dialog; setEnableDefaultConnections changes that.
class BaseDialog : public QDialog
{
    Q_OBJECT
public:
    // The frame every message of the program shares: object name, title,
    // fixed size, only the close button in the title bar, and the text.
    // An acknowledge-only message gets Confirm and no Cancel; a question
    // keeps both.
    void prepareMessage(const QString& objectName, const QString& title, const QString& text, const QSize& size,
                        bool acknowledgeOnly);

    explicit BaseDialog(QWidget* parent = nullptr);
    ~BaseDialog() override;

    void setEnableDefaultConnections(bool enableMin, bool enableMax, bool enableClose,
                                     bool enableConfirm, bool enableCancel);
    void setTitle(const QString& text);
    void setDefaultText(const QString& text, int fontSize, bool blod);
    void setDefaultText(const QString& text, int fontSize);
    void setDefaultText(const QString& text);
    void setConfirmButtonText(const QString& text);
    void setCancelButtonText(const QString& text);
    void setBottomBarHeight(int height);
    void setBottomVisible(bool visible);
    // A further button in the bottom bar, before Confirm: an action of the
    // message's own (copy a path, open a folder). It neither accepts nor
    // closes by itself.
    QPushButton* addBottomButton(const QString& text, const QString& objectName);

    // Fixes the dialog at (w, h) and the content area at w by
    // h - title height - bottom height (the bottom counts only while shown).
    void setDialogFixedSize(int w, int h);
    // The same, so that callers of QWidget's setFixedSize on a BaseDialog
    // get the content area fixed too.
    void setFixedSize(int w, int h);
    void setFixedSize(const QSize& size);
    // Puts `page` into the content area, replacing (and deleting) what was
    // there, the default text label included.
    void addContentWidget(QWidget* page);

    BaseTitle* titleBar() const;
    QWidget* contentArea() const;
    // nullptr once a page has replaced it.
    QLabel* defaultTextLabel() const;
    QPushButton* confirmButton() const;
    QPushButton* cancelButton() const;
    QWidget* bottomBar() const;
    bool cancelFlag() const;

    // The rich text that setDefaultText puts into the label.
    static QString defaultTextHtml(const QString& text, int fontSize, bool blod);
    // Plain text for such a label: escaped, and free to wrap after a path
    // separator, so a long path breaks instead of running off the dialog.
    static QString wrappableHtml(const QString& text);

signals:
    void signalAppButtonClicked();
    void signalOptionButtonClicked();
    void signalMinButtonClicked();
    void signalMaxButtonClicked();
    void signalCloseButtonClicked();
    void signalConfirmButtonClicked();
    void signalCancelButtonClicked();

public slots:
    void onConfirmBtnClicked();
    void onCancelBtnClicked();

private slots:
    void restoreWindow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fixContentArea();

    BaseTitle* m_pTitle = nullptr;
    QWidget* m_pContent = nullptr;
    QVBoxLayout* m_pContentLayout = nullptr;
    QWidget* m_pBottom = nullptr;
    QHBoxLayout* m_pButtons = nullptr;
    QPushButton* m_btnConfirm = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QLabel* m_labelNULL = nullptr;
    QWidget* m_pBorder = nullptr;
    QMetaObject::Connection m_minConnection;
    QMetaObject::Connection m_maxConnection;
    QMetaObject::Connection m_closeConnection;
    QSize m_fixedSize;
    bool m_bConfirm = true;
    bool m_bCancel = true;
};

} // namespace zodiz

#pragma once
#include <QDialog>
#include <QMetaObject>
#include <QString>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace zodiz {

class BaseTitle;

// Frameless dialog with a drawn title bar, a content area and a
// confirm/cancel bar. Run it through zodiz::DialogRunner.
class BaseDialog : public QDialog
{
    Q_OBJECT
public:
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

    // Fixes the dialog at (w, h) and the content area at w by
    // h - title height - bottom height.
    void setDialogFixedSize(int w, int h);
    // Puts `page` into the content area, replacing what was there.
    void addContentWidget(QWidget* page);

    BaseTitle* titleBar() const;
    QWidget* contentArea() const;
    QLabel* defaultTextLabel() const;
    QPushButton* confirmButton() const;
    QPushButton* cancelButton() const;
    bool confirmFlag() const;
    bool cancelFlag() const;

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

private:
    BaseTitle* m_pTitle = nullptr;
    QWidget* m_pContent = nullptr;
    QVBoxLayout* m_pContentLayout = nullptr;
    QWidget* m_pBottom = nullptr;
    QPushButton* m_btnConfirm = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QLabel* m_labelNULL = nullptr;
    QMetaObject::Connection m_minConnection;
    QMetaObject::Connection m_maxConnection;
    QMetaObject::Connection m_closeConnection;
    bool m_bConfirm = false;
    bool m_bCancel = false;
};

} // namespace zodiz

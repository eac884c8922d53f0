#pragma once
#include <QString>
#include <QWidget>

class QPushButton;

namespace zodiz {

// A two-button ON/OFF switch; the style sheet follows its `checked` property.
class Switch : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString checked READ checked WRITE setChecked NOTIFY checkedChanged)
public:
    explicit Switch(QWidget* parent = nullptr);

    QString checked() const;            // "ON" or "OFF"
    void setChecked(const QString& state);
    bool isOn() const;
    void setOnText(const QString& text);
    void setOffText(const QString& text);
    QPushButton* onButton() const;
    QPushButton* offButton() const;

signals:
    void signalSwitch(bool on);
    void checkedChanged(QString _state);
    void signalON();
    void signalOFF();

public slots:
    void setSwitch(bool on);
    void switchOn();
    void switchOff();

private slots:
    void onBtnsToggled(bool check);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyState(bool on);

    QPushButton* m_btnON = nullptr;
    QPushButton* m_btnOFF = nullptr;
    bool m_bOn = false;
    bool m_bInitialised = false;
};

} // namespace zodiz

#pragma once
#include "catalogue/StructDeviceItem.h"
#include "catalogue/StructDeviceType.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class BitrateConfigReader;
class BitrateContext;
class BitrateTable;
class DeviceInfoManager;
class QComboBox;

// The add-device form: the user describes one channel group, sees the
// recommended bitrate per channel follow every setting, and adds the group.
//
// Two recommendation modes: fixed rate (bitrate tables by encoding,
// resolution and frame rate, scaled by the scene complexity) and variable
// rate (the scene table, chosen through the embedded scene selector).
class DeviceEditor : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceEditor(QWidget* parent = nullptr);
    ~DeviceEditor() override;

    // The frame rate the fixed-rate recommendation uses for a position of the
    // frame-rate list and its text: positions 18 to 21 stand for 1/2, 1/4,
    // 1/8 and 1/16 of a frame per second whatever their text, every other
    // position is its text read as a decimal number (0 when it is none).
    static double frameRateForPosition(int index, const QString& text);
    // The fixed-rate base scaled by a complexity index (0 Low, 1 Medium,
    // 2 High); false for any other index.
    static bool scaleByComplexity(int base, int complexityIndex, int& result);
    // The complexity-change rule: 2^(index - previousIndex) times the value,
    // truncated toward zero.
    static int rescaleForComplexity(double value, int index, int previousIndex);
    // The IPC encoding names as offered for a language: sorted by character
    // code, without the smart-codec name that language does not sell.
    static QStringList offeredEncodings(QStringList names, int language);

    DeviceInfoManager* deviceInfoManager() const { return m_pDeviceInfoManager; }
    bool isPal() const { return m_bPal; }
    int currentScenceType() const { return m_iCurrentScenceType; }
    bool isStarted() const { return m_bStarted; }

signals:
    void signalAddDevice(StructDeviceItem item);
    void signalGetFrameStandard();
    void signalAppStart();
    void signalCurrentFrameStandard(int index);

public slots:
    void setDeviceTypes(QVector<StructDeviceType> deviceTypes);
    void setDeviceResolutions(QMap<int, QString> deviceTypes);
    void setScenceRecommandRateText(QString rate);
    void OnRateSelected();
    QObject* getScenceSelector();
    void OnSpreadChanged(bool spread);
    void OnFrametareStandardPAL();
    void OnFrametareStandardNTSC();

private slots:
    void OnDeviceTypeChanged(int index);
    void OnResolutionChanged(int index);
    void OnFixedRateFrameRateChanged(int index);
    void OnEncodingTypeChanged(int index);
    void OnScenceChanged(int scenceType);
    void OnBtnAddDeviceClicked();
    void OnDeleteChannelGroupNumber(int iChannelGroupNumber);
    void OnSetFrameByStandard(int index);
    void OnCalRecommenderBitrateBySceneComplexity(int index);

private:
    struct Form;

    void setupUi();
    void retranslateUi();
    void initForm();
    void initScences();
    void enterFixedRateMode();
    void calculateFixedRateRecommendation();
    bool isFixedRateMode() const;
    int currentDeviceKind() const;
    // Refills the resolution choice so that only the additions run
    // OnResolutionChanged (the clearing does not).
    void reloadResolutions(const QStringList& resolutions);
    // Refills a choice with its change slot silenced throughout.
    void refillSilently(QComboBox* combo, const QStringList& items);
    void refillScenceEncodings(const QString& scence);
    void showScencePictureAndBitrate(const QString& scence);

    DeviceInfoManager* m_pDeviceInfoManager = nullptr;
    BitrateContext* m_pBitrateContext = nullptr;
    BitrateTable* m_pBitrateTable = nullptr;
    BitrateConfigReader* m_pBitrateConfigReader = nullptr;
    Form* m_pForm = nullptr;
    int m_iCurrentScenceType = 0;
    bool m_bStarted = false;
    int m_iPreviousComplexityIndex = 1;
    bool m_bPal = true;
};

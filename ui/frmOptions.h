// The options dialog: preferences, port addresses, serial port number and the output interface.
#pragma once

#include <QDialog>

#include "uOptions.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TOptionsRemoteTab;

class TfmOptions : public QDialog {
  Q_OBJECT
 public:
  explicit TfmOptions(QWidget* Parent = nullptr);

  // Fills every control from the current values, with the serial access test.
  void Options_Get();
  // Stores every control back.
  void Options_Set();
  // OK: stores, then closes with the result OK (after a running access test has ended).
  void btnOKClick();
  // The serial access test of the number in edComNum1.
  void edComNum1Change();
  void cbComRTSAddDelayClick();
  void cbLptCtrlAddDelayClick();
  // The USB status from the state the device watcher keeps; it does not search itself.
  void Button1Click();
  // The values the controls hold.
  TOptionsValues Values() const;

  // Controls, named as in the design.
  QTabWidget* PageControl1;
  QCheckBox* cbBlackoutStopRun;
  QCheckBox* cbForcedMultiselect;
  QLabel* HTMLStaticText1;
  QRadioButton* rbLptInterface8;
  QRadioButton* rbLptInterface8p8;
  QRadioButton* rbLptInterface32;
  QRadioButton* rbComInterface32;
  QRadioButton* rbUsbInterface32;
  QRadioButton* rbNetInterface32;
  QRadioButton* rbOlaInterface32;
  QLabel* HTMLStaticText3;
  QGroupBox* GroupBox2;
  QLabel* lblComNumDetected;
  QLabel* HTMLabel1;
  QSpinBox* edComNum1;
  QLabel* lclCommNumError;
  QLabel* lblComDevice;
  QCheckBox* cbComRTSAddDelay;
  QSpinBox* edComRTSDelayBefore;
  QSpinBox* edComRTSDelayAfter;
  QGroupBox* GroupBox1;
  QLineEdit* edLptAddr1;
  QLineEdit* edLptAddr2;
  QLabel* HTMLStaticText2;
  QCheckBox* cbLptCtrlAddDelay;
  QSpinBox* edLptDataBlocDelay;
  QSpinBox* edLptCtrlDelay;
  QCheckBox* cbLptDriverLoadOnAppStartup;
  QGroupBox* GroupBox3;
  QLabel* HTMLStaticText4;
  QLabel* Label5;
  QPushButton* Button1;
  QLabel* lblInterfaceUsbDetected;
  QSpinBox* edNetUniverse;
  QLineEdit* edNetDestination;
  QSpinBox* edNetFirstChannel;
  QSpinBox* edNetOnValue;
  QSpinBox* edNetPriority;
  QLineEdit* edNetSourceName;
  QLabel* lblNetCid;
  QSpinBox* edOlaUniverse;
  QLabel* lblOlaStatus;
  QCheckBox* cbGuiGridCellColorByGroupe;
  QCheckBox* cbDebugWriteInfosToDebugFile;
  QPushButton* btnOK;
  QPushButton* btnCancel;
  // The "Télécommande" tab (a file of its own).
  TOptionsRemoteTab* RemoteTab;

 private:
  QGroupBox* GroupBoxNet;
  QGroupBox* GroupBoxOla;
  QUuid FNetCid;  // shown, kept as it is
  bool FTesting = false;    // an access test is running (its waits process events)
  bool FRetest = false;     // the number changed meanwhile: test again
  bool FOkPending = false;  // OK was pressed meanwhile: store once the test has ended
};

// The dialog while the Options command shows it, else null: the window's refresh and the USB
// re-scan update its USB status through it.
extern TfmOptions* fmOptions;

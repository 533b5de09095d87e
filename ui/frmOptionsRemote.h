// The options dialog's "Télécommande" tab: switch, ports, local network, token, auto-release of forcing.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

class TOptionsRemoteTab : public QWidget {
  Q_OBJECT
 public:
  // Builds the tab and adds it to Tabs.
  explicit TOptionsRemoteTab(QTabWidget* Tabs);

  // Fills the controls from RemotePrefs and the remote's state.
  void Fill();
  // Stores the controls in RemotePrefs; the remote control then follows them (Remote_Apply).
  void Store();

  QCheckBox* cbRemoteEnabled;
  QSpinBox* edOscPort;
  QSpinBox* edHttpPort;
  QCheckBox* cbRemoteLan;
  QLabel* lblRemoteLanWarning;
  QLineEdit* edRemoteToken;
  QPushButton* btnRemoteCopy;
  QPushButton* btnRemoteRegenerate;
  QSpinBox* edForceAutoRelease;
  QLabel* lblRemotePage;
  QLabel* lblRemoteStatus;

 private:
  // A token is made when the remote is switched on without one.
  void EnabledClick();
  void ShowPage();
};

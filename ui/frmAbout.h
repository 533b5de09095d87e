// The about box: product name, version, copyright and comment from the build, the scrolling thanks.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QTimer>

class QLabel;
class QPushButton;

// The application's icon.
QIcon App_Icon();

// Text that scrolls upwards one pixel per step, one step every 100 ms while started.
class TScrollText : public QWidget {
  Q_OBJECT
 public:
  explicit TScrollText(const QString& Text, QWidget* Parent = nullptr);
  void Start();
  void Stop();
  bool Active() const { return FTimer.isActive(); }
  void Step();
  int Offset() const { return FOffset; }

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  QString FText;
  QTimer FTimer;
  int FOffset = 0;
};

class TfmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit TfmAbout(QWidget* Parent = nullptr);

  QLabel* ProgramIcon;
  QLabel* RTFLabel1;
  QLabel* Label2;
  QLabel* lblVersion;
  QLabel* lblCopyright;
  QLabel* lblComments;
  QLabel* lblThanks;
  TScrollText* JvScrollText1;
  QPushButton* btnOK;

  // Every way of closing ends here: the scrolling stops and the close goes ahead.
  void done(int Result) override;

 protected:
  void paintEvent(QPaintEvent* Event) override;
};

// Close requests from the system: SIGTERM, SIGINT and SIGHUP turned into a Qt signal.
// The signals (kill, Ctrl+C in the terminal, the end of the session) reach the user-interface thread
// through a self-pipe read by a QSocketNotifier. The signal handler itself only writes one byte.
#pragma once

#include <QObject>

class QSocketNotifier;

class TCloseSignals : public QObject {
  Q_OBJECT
 public:
  // Installs the handlers; only one object may exist at a time.
  explicit TCloseSignals(QObject* Parent = nullptr);
  // Puts the default handlers back.
  ~TCloseSignals() override;

 Q_SIGNALS:
  // One of the signals arrived (once per arrival, on the user-interface thread).
  void CloseRequested(int Signal);

 private:
  QSocketNotifier* FNotifier = nullptr;
  void ReadPipe();
};

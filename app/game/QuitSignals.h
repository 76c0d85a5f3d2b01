// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QObject>

class QSocketNotifier;

namespace briquo {

// SIGTERM, SIGINT and SIGHUP, turned into a Qt signal on the event loop: the handler only writes
// the signal's number into a pipe, whose other end the loop watches, so a signal that comes in the
// middle of a tick or a wipe's pause is taken once that is over. One at a time; the handlers go
// back to the default when it goes.
class QuitSignals : public QObject {
    Q_OBJECT
  public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

  signals:
    void quitRequested(int signalNumber);

  private:
    void readPipe();

    int readEnd_ = -1;
    int writeEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace briquo

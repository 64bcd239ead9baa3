// How many threads of Qt's thread pool this process has (Linux: the threads
// Qt names "Thread (pooled)"). Qt's raster engine hands large fills to that
// pool; a test that counts them before and after some painting sees whether
// any fill left the painting thread.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

namespace forms::testing {

inline int PooledThreads() {
  int n = 0;
  for (const QString& t : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs)) {
    QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(t));
    if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("Thread (pooled)")) ++n;
  }
  return n;
}

}  // namespace forms::testing

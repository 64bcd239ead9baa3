// Synthetic keyboard and mouse input for the widget tests, sent through the
// application so that event filters and propagation to the window behave as
// with real input.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

namespace fake_input {

// The text a key types, as a keyboard would give it.
inline QString TextOf(int key, QChar ch) {
  if (!ch.isNull()) return QString(ch);
  switch (key) {
    case Qt::Key_Backspace:
      return QString(QChar(8));
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QString(QChar(13));
    case Qt::Key_Escape:
      return QString(QChar(27));
    default:
      return QString();
  }
}

inline void KeyClick(QWidget* w, int key, QChar ch = QChar(),
                     Qt::KeyboardModifiers mods = Qt::NoModifier) {
  const QString text = TextOf(key, ch);
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
}

// Types each character of s as one key.
inline void KeyClicks(QWidget* w, const QString& s) {
  for (QChar c : s) {
    const int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
    KeyClick(w, key, c);
  }
}

inline void MousePress(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
  QMouseEvent e(QEvent::MouseButtonPress, QPointF(p), w->mapToGlobal(QPointF(p)), b, b,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

inline void MouseRelease(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
  QMouseEvent e(QEvent::MouseButtonRelease, QPointF(p), w->mapToGlobal(QPointF(p)), b, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

inline void MouseClick(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
  MousePress(w, p, b);
  MouseRelease(w, p, b);
}

inline void MouseClick(QWidget* w) { MouseClick(w, w->rect().center()); }

// Deletes the widgets whose deletion was deferred (closed windows).
inline void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace fake_input

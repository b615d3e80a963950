// What reaches an assistive technology: Qt's accessibility switched on as a
// screen reader switches it on, and every accessibility event recorded with the
// texts it carries.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <vector>

// Qt switches its accessibility on when a reader asks through the platform's
// bridge; the offscreen platform has no bridge. The switch is the platform
// accessibility's own, which Qt keeps out of its public headers: declared here
// for that one call.
QT_BEGIN_NAMESPACE
class QPlatformAccessibility {
 public:
  void setActive(bool active);
};
class QPlatformIntegration {
 public:
  QPlatformAccessibility* accessibility() const;
};
class QGuiApplicationPrivate {
 public:
  static QPlatformIntegration* platform_integration;
};
QT_END_NAMESPACE

namespace camtune::test {

struct SeenEvent {
  QAccessible::Event type;
  QPointer<QObject> object;
  QStringList texts;  // inserted, removed, or the new value
};

// Records from its construction on. Make it before the widgets whose events it
// is to see: the dialog layer puts its masking handler in front of it then.
class AccessibleEventLog {
 public:
  AccessibleEventLog() {
    QGuiApplicationPrivate::platform_integration->accessibility()->setActive(true);
    Events().clear();
    QAccessible::installUpdateHandler(&Record);
  }
  // Switched off again: the other tests run as without a reader.
  ~AccessibleEventLog() {
    QAccessible::installUpdateHandler(nullptr);
    QGuiApplicationPrivate::platform_integration->accessibility()->setActive(false);
    Events().clear();
  }
  AccessibleEventLog(const AccessibleEventLog&) = delete;
  AccessibleEventLog& operator=(const AccessibleEventLog&) = delete;

  static std::vector<SeenEvent>& Events() {
    static std::vector<SeenEvent> events;
    return events;
  }
  // The events of one object carrying text.
  static std::vector<SeenEvent> TextEventsOf(const QObject* object) {
    std::vector<SeenEvent> seen;
    for (const SeenEvent& e : Events())
      if (e.object == object && !e.texts.isEmpty()) seen.push_back(e);
    return seen;
  }

 private:
  static void Record(QAccessibleEvent* event) {
    SeenEvent seen{event->type(), event->object(), {}};
    switch (event->type()) {
      case QAccessible::TextInserted:
        seen.texts << static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
        break;
      case QAccessible::TextRemoved:
        seen.texts << static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
        break;
      case QAccessible::TextUpdated: {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        seen.texts << update->textRemoved() << update->textInserted();
        break;
      }
      case QAccessible::ValueChanged:
        seen.texts << static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
        break;
      default: break;
    }
    Events().push_back(seen);
  }
};

}  // namespace camtune::test

#pragma once

#include <QString>
#include <deque>
#include <functional>

#include "core/SettingRow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QObject;
class QSpinBox;
class QWidget;

namespace app {

// The controls that show settings, each bound to its member of core::UserSettings by one call:
// show() puts every value into its control with the control's signals blocked, store() takes
// every value back, lock() disables the controls that must not change while Orvane runs.
class SettingBindings {
  public:
    // One control and its setting.
    class Binding {
      public:
        // Disabled by lock(true), enabled by lock(false).
        Binding& lockedWhileRunning() {
            m_lockedWhileRunning = true;
            return *this;
        }
        // store() leaves the setting alone while `when` is false.
        Binding& storedOnlyWhen(std::function<bool()> when) {
            m_storedWhen = std::move(when);
            return *this;
        }

      private:
        friend class SettingBindings;
        Binding(QWidget* control, std::function<void(const core::UserSettings&)> show,
                std::function<void(core::UserSettings&)> store)
            : m_control(control), m_show(std::move(show)), m_store(std::move(store)) {}

        QWidget* m_control;
        std::function<void(const core::UserSettings&)> m_show;
        std::function<void(core::UserSettings&)> m_store;
        std::function<bool()> m_storedWhen;
        bool m_lockedWhileRunning = false;
    };

    // `edited` runs after each change of a bound control's value that show() did not make,
    // with `context` as the receiver of the control's signal; none runs when it is empty.
    explicit SettingBindings(QObject* context, std::function<void()> edited = {});

    // Text as typed.
    Binding& bind(QLineEdit* control, core::SettingRow::TextMember member);
    // A tick box.
    Binding& bind(QCheckBox* control, core::SettingRow::FlagMember member);
    // A place in the list; a stored place past its end selects nothing.
    Binding& bind(QComboBox* control, core::SettingRow::IntegerMember member);
    // The item whose data is the text; text no item carries selects the first.
    Binding& bind(QComboBox* control, core::SettingRow::TextMember member);
    // A number within the setting's range, which the box takes from the settings table.
    Binding& bind(QSpinBox* control, core::SettingRow::IntegerMember member);

    void show(const core::UserSettings& values);
    void store(core::UserSettings& values) const;
    void lock(bool locked);

  private:
    Binding& add(QWidget* control, std::function<void(const core::UserSettings&)> show,
                 std::function<void(core::UserSettings&)> store);

    QObject* m_context;
    std::function<void()> m_edited;
    // A deque, so that the reference bind() returns stays valid as more are added.
    std::deque<Binding> m_bindings;
};

}  // namespace app

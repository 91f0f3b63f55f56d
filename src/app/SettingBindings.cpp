#include "app/SettingBindings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

#include "core/SettingsTable.h"

namespace app {

SettingBindings::SettingBindings(QObject* context, std::function<void()> edited)
    : m_context(context), m_edited(std::move(edited)) {}

SettingBindings::Binding& SettingBindings::add(QWidget* control,
                                               std::function<void(const core::UserSettings&)> show,
                                               std::function<void(core::UserSettings&)> store) {
    m_bindings.push_back(Binding(control, std::move(show), std::move(store)));
    return m_bindings.back();
}

SettingBindings::Binding& SettingBindings::bind(QLineEdit* control,
                                                core::SettingRow::TextMember member) {
    if (m_edited) {
        QObject::connect(control, &QLineEdit::textChanged, m_context, m_edited);
    }
    return add(
        control,
        [control, member](const core::UserSettings& values) { control->setText(values.*member); },
        [control, member](core::UserSettings& values) { values.*member = control->text(); });
}

SettingBindings::Binding& SettingBindings::bind(QCheckBox* control,
                                                core::SettingRow::FlagMember member) {
    if (m_edited) {
        QObject::connect(control, &QCheckBox::toggled, m_context, m_edited);
    }
    return add(
        control,
        [control, member](const core::UserSettings& values) {
            control->setChecked(values.*member);
        },
        [control, member](core::UserSettings& values) { values.*member = control->isChecked(); });
}

SettingBindings::Binding& SettingBindings::bind(QComboBox* control,
                                                core::SettingRow::IntegerMember member) {
    if (m_edited) {
        QObject::connect(control, &QComboBox::currentIndexChanged, m_context, m_edited);
    }
    return add(
        control,
        [control, member](const core::UserSettings& values) {
            const int index = values.*member;
            control->setCurrentIndex(index < control->count() ? index : -1);
        },
        [control, member](core::UserSettings& values) {
            values.*member = control->currentIndex();
        });
}

SettingBindings::Binding& SettingBindings::bind(QComboBox* control,
                                                core::SettingRow::TextMember member) {
    if (m_edited) {
        QObject::connect(control, &QComboBox::currentIndexChanged, m_context, m_edited);
    }
    return add(
        control,
        [control, member](const core::UserSettings& values) {
            control->setCurrentIndex(std::max(0, control->findData(values.*member)));
        },
        [control, member](core::UserSettings& values) {
            values.*member = control->currentData().toString();
        });
}

SettingBindings::Binding& SettingBindings::bind(QSpinBox* control,
                                                core::SettingRow::IntegerMember member) {
    // The box offers only what the settings file would read back, so that no value outside the
    // range ever reaches the settings.
    const core::SettingRow::Range range = core::SettingsTable::rowOf(member).range();
    control->setRange(range.min, range.max);
    if (m_edited) {
        QObject::connect(control, &QSpinBox::valueChanged, m_context, m_edited);
    }
    return add(
        control,
        [control, member](const core::UserSettings& values) { control->setValue(values.*member); },
        [control, member](core::UserSettings& values) { values.*member = control->value(); });
}

void SettingBindings::show(const core::UserSettings& values) {
    for (const Binding& binding : m_bindings) {
        const QSignalBlocker quiet(binding.m_control);
        binding.m_show(values);
    }
}

void SettingBindings::store(core::UserSettings& values) const {
    for (const Binding& binding : m_bindings) {
        if (!binding.m_storedWhen || binding.m_storedWhen()) {
            binding.m_store(values);
        }
    }
}

void SettingBindings::lock(bool locked) {
    for (const Binding& binding : m_bindings) {
        if (binding.m_lockedWhileRunning) {
            binding.m_control->setEnabled(!locked);
        }
    }
}

}  // namespace app

#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "LoadWithPassword.h"
#include "fakes/RecordingMessageSink.h"
#include "settings/SettingsFile.h"

// Saves settings with a password through one object of a system store and loads them through a
// fresh one: the password comes back from the store, and the settings file never holds it.
// `makeStore` gives a new store object for the same entry at each call.
template <typename MakeStore>
void checkSettingsSurviveThroughStore(MakeStore makeStore, const QString& password) {
    QTemporaryDir dir;
    const QString path = dir.filePath("config.kfg");
    fakes::RecordingMessageSink sink;
    core::UserSettings values;
    values.user = "ana";
    values.pass = password;
    {
        auto first = makeStore();
        settings::SettingsFile(path, first, sink).save(values);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains(password.toUtf8()));
    auto second = makeStore();
    QCOMPARE(loadWithPassword(settings::SettingsFile(path, second, sink)), values);
    QVERIFY(sink.shown.isEmpty());
    QVERIFY(second.removePassword());
}

// What the program's tests share: the program's classes registered once per
// test binary, and the bytes of a folder, to show that a start changed
// nothing there.
#pragma once

#include "app/Quarvo_ProgramStartup.h"
#include "core/legacy/TSLegacyFile.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

// Every file below the folder (by its path relative to it) with a hash of its bytes.
inline QMap<QString, QByteArray> QuarvoFolderSnapshot(const QString& Folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(Folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        files.insert(path.mid(Folder.size()),
                     QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
    }
    return files;
}

// Every class and service of the program, bound once however many suites ask.
inline void QuarvoRegisterProgramClassesOnce()
{
    static const bool registered = [] {
        RegisterQuarvoProgramClasses();
        RegisterLegacyStreamClasses();
        return true;
    }();
    (void)registered;
}

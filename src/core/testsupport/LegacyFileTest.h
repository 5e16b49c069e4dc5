#pragma once

// A test of legacy file kinds: the legacy classes registered, a folder for the
// files it writes, and the loaded-version entries of its file kinds put back
// afterwards, since a load publishes them process-wide.

#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/CoreTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

class TLegacyFileTest : public ::testing::Test {
protected:
    explicit TLegacyFileTest(std::vector<const char16_t*> FileKinds) : Ids(std::move(FileKinds)) {}

    void SetUp() override
    {
        RegisterLegacyStreamClasses();
        ASSERT_TRUE(Dir.isValid());
        for (const char16_t* id : Ids)
            Saved.push_back(QuarvoStmIdf(id));
    }
    void TearDown() override
    {
        ClearStreamClassRegistry();
        for (size_t i = 0; i < Saved.size(); ++i)
            QuarvoStmIdf(Ids[i]) = Saved[i];
    }
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = Dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    const std::vector<const char16_t*> Ids;
    std::vector<TSTMIdf> Saved;
    TestResourceTable Resources;
    QTemporaryDir Dir;
};

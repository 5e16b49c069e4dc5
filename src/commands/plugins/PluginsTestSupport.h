// Fixtures of the plug-in host's tests: the test plug-in program, a private
// folder, a recording of the message boxes, and a node of a chosen plug-in
// node kind.
#pragma once

#include "core/TQuarvoInstaller.h"
#include "core/TY_QuarvoDialogs.h"
#include "ui/main/MainTestSupport.h"
#include "ui/main/TY3_PluginReferenz.h"

#include <QFile>
#include <QTemporaryDir>

namespace PluginsTest {

inline QString TestPluginProgram()
{
    return QStringLiteral(QUARVO_TEST_PLUGIN);
}

// A script in Folder that starts the test plug-in with the options before
// the arguments it is given; only its owner may change it.
inline QString WriteWrapper(const QString& Folder, const QString& Name, const QString& Options)
{
    const QString file = Folder + QLatin1Char('/') + Name;
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return QString();
    out.write(QStringLiteral("#!/bin/sh\nexec '%1' %2 \"$@\"\n").arg(TestPluginProgram(), Options).toUtf8());
    out.close();
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return file;
}

class RecordingPluginDialogs : public IQuarvoDialogs {
public:
    int ShowMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgType,
                          TQuarvoMsgDlgButtons, int, qint32, int, int, TEW_PosType) override
    {
        Shown << Caption + QStringLiteral(": ") + Text;
        return 1;
    }
    QStringList Shown;

private:
    TQuarvoInstaller<IQuarvoDialogs*, IQuarvoDialogs*> FInstalled{QuarvoDialogs, SetQuarvoDialogs, this};
};

// A node of the plug-in node kind, open or closed.
class TPluginTestNode : public MainTest::TTestNode {
    QUARVO_CLASS(TPluginTestNode, MainTest::TTestNode)
    qint32 NodeID = 0;
    bool Open = false;
    qint32 PluginNodeID() const override { return NodeID; }
    bool PluginNodeIsOpen() const override { return Open; }
    // The base part and, below a database, the database part.
    void BuildPluginExecuteParams(qint32 Left, qint32 Top, TQuarvoPluginCommandLine& Line) override
    {
        AddPluginBaseParams(Left, Top, Line);
        AddPluginDBParams(Line);
    }
    // Every ini description of the node's kind applies.
    bool PluginEnable(const TY3_PluginReferenz&, const TY3_PluginNodeDesc& NodeDesc) override
    {
        return NodeDesc.NodeID == NodeID;
    }
};

}  // namespace PluginsTest

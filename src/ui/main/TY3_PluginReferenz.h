// Plug-ins as methods of the object manager: the description a plug-in
// method reference carries (TY3_PluginReferenz, read from the ini section
// "Plugins"), the database-tree nodes it applies to (TY3_PluginNodeDesc), and
// what the method framework needs of a configuration of the plug-in
// configuration file "plugins.cfg" (TQuarvoPluginConfiguration), which the
// plug-in container of the plug-in commands reads (IQuarvoPluginContainer).
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TYOM_Elementar;

// One database-tree node kind a plug-in is offered on: the node ID (the
// node kinds' PluginNodeID) and its parameters, in the order of the ini
// line after the ID.
class TY3_PluginNodeDesc {
public:
    qint32 NodeID = -1;
    QStringList NodeParams;

    // Parameter I; empty when missing.
    QString GetNodeParam(int I) const
    {
        return I >= 0 && I < NodeParams.size() ? NodeParams.at(I) : QString();
    }
    QString GetDBParam() const { return GetNodeParam(0); }
    bool OnlyWhenYOMEmpty() const
    {
        return GetNodeParam(0).compare(QLatin1String("1"), Qt::CaseInsensitive) == 0;
    }
    // Parameter 1 as a number (0 when it is none): 1 open, 2 closed.
    bool GetMustBeOpen() const { return IntParam(1) == 1; }
    bool GetMustBeClose() const { return IntParam(1) == 2; }
    QString GetPRJID() const { return GetNodeParam(2); }
    qint32 GetInsertIndex() const { return IntParam(3); }
    QString GetADCParam() const { return GetNodeParam(4); }
    QString GetINVTYPEParam() const { return GetNodeParam(4); }

private:
    qint32 IntParam(int I) const
    {
        bool ok = false;
        const qint32 v = GetNodeParam(I).trimmed().toInt(&ok);
        return ok ? v : 0;
    }
};

class TY3_PluginReferenz {
public:
    QString SectionName;
    QString VisibleName = QStringLiteral("Plugin");
    QString EXEFileName;
    QString COMServerName;
    QString ModuleName;
    std::vector<std::unique_ptr<TY3_PluginNodeDesc>> DBNodes;
    std::vector<std::unique_ptr<TY3_PluginNodeDesc>> SYNodes;
    qint32 ImageIndex = -1;
    bool Waiting = false;
    bool AllowOpenMethods = true;
    bool YOMHide = false;
    bool ExecuteAfterExpanding = false;
    bool CallAPI = false;
    bool CallMesEdit = false;
    bool RefreshDBDictionaries = false;
    TYOM_Elementar* ExpandingNode = nullptr;
};

// The kinds of configured plug-ins: monitored .NET assemblies, WPF
// assemblies, external programs and plug-ins that run as servers.
enum TPluginType : quint8 { pt_QuarvoMonitored, pt_WPF, pt_ExePlugin, pt_ServerPlugin };
enum TPluginNodeState : quint8 { pns_open, pns_closed, pns_both };

// Where a configured plug-in is offered.
struct TQuarvoPluginNode {
    bool AvailableOnDatabase = false;
    bool AvailableOnProject = false;
    bool AvailableOnObjectQuery = false;
    bool AvailableOnMESQuery = false;
    bool AvailableOnObject = false;
    bool AvailableOnMESPoint = false;
    TPluginNodeState DBNodeState = pns_both;
    TPluginNodeState ProjectNodeState = pns_both;
    // May start while other method windows are open.
    bool AllowOpenMethods = true;
    // The editor's "do not allow other open methods".
    bool NoOtherMethods = false;
    // An external program: the user interface waits for its end.
    bool WaitForFinish = false;
};

// One configuration of the plug-in configuration file, as the method
// framework reads it; a method reference keeps its own copy.
struct TQuarvoPluginConfiguration {
    TPluginType PluginType = pt_ExePlugin;
    QString DisplayName;
    // The icon file, with the folder macro unexpanded.
    QString IconPath;
    // The program an external-program plug-in starts, or the library of an
    // in-window plug-in, with the folder macro unexpanded.
    QString ProgramFileName;
    // The description the plug-in window shows, in the user-interface
    // language of the reading.
    QString Description;
    // The configuration's user restriction is on and the current user is
    // not among the allowed ones.
    bool UserRestricted = false;
    bool CurrentUserAllowed = true;
    bool SettingsValid = true;
    TQuarvoPluginNode PluginNode;
    // The picture in the method image list; -1 until it is read.
    qint32 ImageIndex = -1;
};

// The plug-in container of the plug-in commands: reads the configuration
// file. False (and a reason) when the file cannot be read; a missing file
// reads as no configurations.
class IQuarvoPluginContainer {
public:
    virtual ~IQuarvoPluginContainer() = default;
    virtual bool InitFromConfig(const QString& FileName,
                                std::vector<TQuarvoPluginConfiguration>& Configurations, QString& Error) = 0;
};

// The registered container (not owned); null while the plug-in commands
// are not built, and then no configured plug-in is read.
IQuarvoPluginContainer* QuarvoPluginContainer();
void SetQuarvoPluginContainer(IQuarvoPluginContainer* Container);

// A file or folder that others than its owner may write: a plug-in program
// or a configuration others could have changed is never started.
bool PluginFileWritableByOthers(const QString& FileName);

// Editing a connection string: the model behind the editor (a provider
// choice with the parameter names of that provider, the pairs, the string
// joined back, a test open), and the editor and the test open the user
// interface installs.
#pragma once

#include "data/database/TYDO_Types.h"
#include "data/database/YDO_ConnectionString.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <span>

// A system the editor offers: its "DriverID" and the parameters it takes.
struct TYDO_EditProvider {
    const char* DriverID;
    TYDO_ProviderType Provider;
    std::initializer_list<const char*> ParamNames;
};
std::span<const TYDO_EditProvider> YDO_EditProviders();

class TYDO_ConnectionStringEditModel {
public:
    explicit TYDO_ConnectionStringEditModel(const QString& ConnectionString = QString());

    // The pairs, in order.
    const TYDO_ConnectionString& Params() const { return FParams; }
    QString DriverID() const { return FParams.Value(u"DriverID"); }
    TYDO_ProviderType Provider() const;
    // Sets "DriverID" and adds the provider's parameters that are missing
    // (empty); other pairs stay. An unknown ID only sets "DriverID".
    void SetDriverID(const QString& DriverID);
    // The parameter names of the chosen provider, then the other names of
    // the string, each once.
    QStringList ParamNames() const;
    QString Value(const QString& Name) const { return FParams.Value(Name); }
    void SetValue(const QString& Name, const QString& Value) { FParams.SetValue(Name, Value); }
    void Remove(const QString& Name) { FParams.Remove(Name); }
    // The string joined back; empty values are left out.
    QString ConnectionString() const;

    // Opens a connection on the string through the installed test open;
    // false with the error's text when it fails, false with no text when
    // the user broke the test off or none is installed.
    bool TestOpen(QString& ErrorText) const;

private:
    TYDO_ConnectionString FParams;
};

class IQuarvoConnectionStringEditor {
public:
    virtual ~IQuarvoConnectionStringEditor() = default;
    // Shows the editor on the model; true when confirmed.
    virtual bool EditConnectionString(TYDO_ConnectionStringEditModel& Model) = 0;
};
void SetQuarvoConnectionStringEditor(IQuarvoConnectionStringEditor* Editor);
IQuarvoConnectionStringEditor* QuarvoConnectionStringEditor();

// Opens and closes a connection on the string: true when it opened, false
// when the user broke the test off; raises EQuarvoError when it cannot be
// opened. The user interface installs it.
using TYDO_ConnectionTestOpen = std::function<bool(const QString& ConnectionString)>;
void SetQuarvoConnectionTestOpen(TYDO_ConnectionTestOpen TestOpen);

// The edited string when the installed editor confirms; the string
// unchanged on cancel and while no editor is installed.
QString EditConnectionStringDlg(const QString& ConnectionString);

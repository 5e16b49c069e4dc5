// The database login as the database layer asks it: the user interface
// installs the dialog; without one no login is confirmed, so the opening
// fails as a refused login would.
#pragma once

#include <QString>

class IQuarvoDatabaseLoginDialog {
public:
    virtual ~IQuarvoDatabaseLoginDialog() = default;
    // Shows the login for the database with the given values; true when
    // confirmed, with the values entered. UserEnabled: the user name may be
    // changed.
    virtual bool DatabaseLogin(const QString& DatabaseName, QString& UserName, QString& Password,
                               bool UserEnabled) = 0;
};

// Installs the dialog (non-owning; null uninstalls).
void SetQuarvoDatabaseLoginDialog(IQuarvoDatabaseLoginDialog* Dialog);
IQuarvoDatabaseLoginDialog* QuarvoDatabaseLoginDialog();

// The installed dialog's answer; false, and the values unchanged, without
// one.
bool DLG_database_Login(const QString& DatabaseName, QString& UserName, QString& Password, bool UserEnabled);

#include "data/database/DLG_database_Login.h"

namespace {
IQuarvoDatabaseLoginDialog* gLoginDialog = nullptr;
}

void SetQuarvoDatabaseLoginDialog(IQuarvoDatabaseLoginDialog* Dialog)
{
    gLoginDialog = Dialog;
}

IQuarvoDatabaseLoginDialog* QuarvoDatabaseLoginDialog()
{
    return gLoginDialog;
}

bool DLG_database_Login(const QString& DatabaseName, QString& UserName, QString& Password, bool UserEnabled)
{
    if (!gLoginDialog) return false;
    // The dialog works on copies: a cancelled login changes nothing.
    QString user = UserName;
    QString password = Password;
    if (!gLoginDialog->DatabaseLogin(DatabaseName, user, password, UserEnabled)) return false;
    if (UserEnabled) UserName = user;
    Password = password;
    return true;
}

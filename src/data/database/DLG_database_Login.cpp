/*
 * Asks the UI bridge's login handler for the credentials and writes them back to the caller only
 * once it confirms.
 */
#include "data/database/DLG_database_Login.h"

#include "foundation/helpers/Quarvo_UIBridge.h"

bool DLG_database_Login(const QString& DatabaseName, QString& UserName, QString& Password, bool UserEnabled)
{
    const auto& login = QuarvoUIBridge().UIOnDatabaseLogin;
    if (!login) return false;
    // The dialog works on copies: a cancelled login changes nothing.
    QString user = UserName;
    QString password = Password;
    if (!login(DatabaseName, user, password, UserEnabled)) return false;
    // With UserEnabled false, a user name changed in the copy is dropped.
    if (UserEnabled) UserName = user;
    Password = password;
    return true;
}

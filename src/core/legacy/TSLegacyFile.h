// Reading a whole legacy file, and the registration of every legacy stream
// class the start-up makes before any file is read.
#pragma once

#include "core/legacy/TSObject.h"

// Reads a legacy file whose root is a stand-alone legacy tree and hands the
// root over. It reads under the string-encoding setting 0 and restores the
// setting it found. Lines of a failure, each added with category 10: a missing
// file 1626; a header that fails the check of the identifier (1633 or 1627)
// then 1629 with the file name; a root that fails to load (or none) then
// MessageID; and last, always, 1686 with the file name.
std::unique_ptr<TSObject> LoadLegacyStreamFile(const QString& STM_ID, const QString& FileName,
                                               quint16 MessageID);

// The same, with the root required to be a T (another class fails as a root
// that fails to load).
template <class T>
std::unique_ptr<T> LoadLegacyStreamFileAs(const QString& STM_ID, const QString& FileName, quint16 MessageID);

// Clears the registry and registers every legacy family (the registry keeps
// its entries in ID order); it may run again.
void RegisterLegacyStreamClasses();

namespace LegacyFileDetail {
std::unique_ptr<TSObject> LoadChecked(const QString& STM_ID, const QString& FileName, quint16 MessageID,
                                      const TSClassInfo& RootClass);
}

template <class T>
std::unique_ptr<T> LoadLegacyStreamFileAs(const QString& STM_ID, const QString& FileName, quint16 MessageID)
{
    return std::unique_ptr<T>(
        static_cast<T*>(LegacyFileDetail::LoadChecked(STM_ID, FileName, MessageID, T::SClass).release()));
}

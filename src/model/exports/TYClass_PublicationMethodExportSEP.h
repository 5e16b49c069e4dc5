// The SEP1 export of an object query: one file per object ("00001.HY" by
// the object's position in the result) or one catalogue file with an index
// file (".NHY") of those names, in Windows-1252 with CR LF line ends.
#pragma once

#include "core/TY_Quarvo.h"
#include "model/publications/TYClass_PublicationMethod.h"

#include <QStringList>
#include <functional>

class TYClass_QuarvoObject;

enum TExportSEPType : quint8 { texpst_SingleFiles = 0, texpst_Catalog = 1 };

#define TYClass_PublicationMethodExportSEP_ITEMS(X)                                                          \
    X(ENUM, 6, TY_PropertyByte, TExportSEPType, ExportType, SetExportType, "ExportType")

class TYClass_PublicationMethodExportSEP : public TYClass_PublicationMethod {
    QUARVO_CLASS(TYClass_PublicationMethodExportSEP, TYClass_PublicationMethod)
    QUARVO_ITEMS(TYClass_PublicationMethodExportSEP)
    void InitProperties() override;
    QString GetUserClassName() const override;
    void Execute() override;
    qint32 MethodVUID() const override { return 65; }

    // "00003.HY" for position 3.
    static QString SEPFileName(int Position);
    // The catalogue's index file: the same name with the extension ".NHY".
    static QString IndexFileName(const QString& CatalogFile);
    // Lines joined by CR LF (also after the last) in Windows-1252; a
    // character the code page lacks becomes "?". Raises when the file
    // cannot be written.
    static void SaveLines(const QStringList& Lines, const QString& FileName);

    // The folder (with a trailing separator) of single files, or the catalogue file.
    QString OutputDestination;
    // The files of the last run.
    QStringList WrittenFiles;

    // Loads one object of the query (without sounding register and sounding
    // data); by default through the installed object loader.
    std::function<QuarvoPtr<TYClass_QuarvoObject>(TYClass_Database* Database, const QString& ProjectID,
                                                  qint32 LocationID)>
        ObjectLoader;

private:
    QuarvoPtr<TYClass_QuarvoObject> LoadObject(const QString& ProjectID, qint32 LocationID);
};

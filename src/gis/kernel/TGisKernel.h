// The GIS kernel's start and end, and the collection of GDAL's messages.
//
// GDAL, OGR and the spatial references report through CPLError. Each
// operation of the kernel opens a TGisErrorScope on its thread: the messages
// of that operation land in the scope (for the caller's error list), never
// on stderr; outside every scope GDAL is quiet. Warnings that do not stop an
// operation (a date OGR SQL cannot parse on a row with an empty date, a file
// extension a driver does not expect) are collected and not raised.
#pragma once

#include <QString>
#include <QStringList>

#include <cpl_error.h>

// Registers GDAL's drivers once per program run, keeps PROJ from the network
// and makes GDAL quiet outside the scopes. Every kernel entry point calls it;
// it is cheap after the first call.
void EnsureGisKernel();
// Frees what GDAL, OGR and PROJ keep until the end of the program (driver
// manager, caches, the calling thread's transformations): the program's and
// the tests' last call. The kernel must not be used afterwards.
void ShutdownGisKernel();

class TGisErrorScope {
public:
    TGisErrorScope();
    ~TGisErrorScope();
    TGisErrorScope(const TGisErrorScope&) = delete;
    TGisErrorScope& operator=(const TGisErrorScope&) = delete;

    struct TMessage {
        CPLErr Class = CE_None;
        int Number = 0;
        QString Text;
    };
    const QList<TMessage>& Messages() const { return FMessages; }
    // The texts of every message, warnings included, in the order they came.
    QStringList Texts() const;
    // Whether a failure (not a warning) was reported.
    bool HasFailure() const;
    // The texts of the failures only.
    QStringList Failures() const;
    void Clear() { FMessages.clear(); }

private:
    static void CPL_STDCALL Collect(CPLErr Class, CPLErrorNum Number, const char* Text);
    QList<TMessage> FMessages;
};

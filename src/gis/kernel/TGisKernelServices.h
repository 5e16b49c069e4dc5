// The coordinate services the program installs for the object editors, the
// cross sections and the site plans: the systems and conversions on PROJ
// (TQuarvoProjCoordinateServices), with the user's projection files of the
// configuration folder for codes PROJ does not know, the attribute of the
// shape of a GIS file at a point, and the TK25 map sheet of a point.
#pragma once

#include "gis/TQuarvoProjCoordinateServices.h"

class TGisKernelCoordinateServices : public TQuarvoProjCoordinateServices {
public:
    // A code PROJ does not know is looked up in the projection files (a
    // system without an extent then).
    bool FindCoordSystemByEPSG(int AEPSG, TQuarvoCoordSystemExtent& AExtent) const override;
    QString GetCoordSystemName(int AEPSG) const override;
    // Codes only a projection file knows are converted through the kernel;
    // 3785 as 3857.
    void ConvertCoordinate2D(int AFromEPSG, int AToEPSG, double& AX, double& AY) const override;
    // The field's value of the shape at the point (converted from AEPSG into
    // the file's system when both have codes); empty when no shape lies
    // there. Raises 3692 for a missing file, 1686 for one that cannot be
    // read, 8133 for a field the file does not have.
    QString GetFieldValueFromGISFile(const QString& AFileName, const QString& AFieldName, double AX,
                                     double AY, int AEPSG) const override;
    // The sheet of the point (converted into EPSG 31467 unless AEPSG is 0);
    // empty outside the sheets or when the point cannot be converted.
    QString GetTK25Sheet(double AX, double AY, int AEPSG) const override;
};

// Installs the kernel's services (the program's start-up); every call
// installs the same ones.
void InstallQuarvoGisKernelServices();

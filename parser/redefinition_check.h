// Warnings about what a class says again although it inherits it:
//     sub MANAGED OBJECT CLASS DERIVED FROM base; CHARACTERIZED BY aPackageOfBase; ...
#pragma once

class KdGdmoMdMocC;
class KdGdmoSeCharacteristicMapC;

// `inherited` is the map of one direct superclass.
void checkRedefinitions(const KdGdmoMdMocC& moc, const KdGdmoSeCharacteristicMapC& inherited);

#pragma once

#include <QString>

// A program that hosts the chart control from outside the program folder finds the drug database
// through DXO_HOME. Unless it is set already, it is pointed at the folder the control library was
// loaded from: the program folder, where the databases lie beside the libraries.
namespace HostProgramFolder {

QString controlLibraryFolder();
// Sets DXO_HOME when it is not set; returns the program folder in use.
QString useControlLibraryFolder();

}

#pragma once

// Which window serves which interface: the one place that knows the window classes of every
// area, so an area reaches another's windows by their interfaces alone. The program says so
// once at start; a test that opens another area's window through its interface does too.
namespace InterfaceWindows {

void serveAll();

}

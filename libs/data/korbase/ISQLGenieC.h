#pragma once

#include "ISQLGenie.h"

// The client database's statement class has the members of ISQLGenie; a caller that
// creates it by identifier asks for this interface.
class ISQLGenieC : public ISQLGenie {
};

// A QSO record pointer as a Qt signal argument: every header whose signals carry one includes
// this, so that Qt knows the type under one name everywhere.
#pragma once

#include <QMetaType>

#include "logstore/TLogItem.h"

Q_DECLARE_METATYPE(zurozi::TLogItem*)

// The data model: one entity class per table. Fields that begin with F are the row's columns, texts in them are stored
// HTML-escaped, and a flag is on when it is not 0. Blob columns are no fields; the executor reads them on request.
#pragma once

#include "modules/core/entities/unAttempt.h"
#include "modules/core/entities/unCollection.h"
#include "modules/core/entities/unForum.h"
#include "modules/core/entities/unProblem.h"
#include "modules/core/entities/unServer.h"
#include "modules/core/entities/unUser.h"

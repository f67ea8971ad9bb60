#pragma once
// Every part of the reactive streams at once.
#include "engine/rx/disposables.h"
#include "engine/rx/lifetime.h"
#include "engine/rx/observable.h"
#include "engine/rx/reactive_collection.h"
#include "engine/rx/reactive_property.h"
#include "engine/rx/subject.h"
#include "engine/rx/time.h"
#include "engine/rx/yield_instruction.h"

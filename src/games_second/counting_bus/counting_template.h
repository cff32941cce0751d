/*
 * Declares the registration call for the counting bus game.
 */
#pragma once

void RegisterCountingBus();

// Keplerian orbital elements of the bodies computed without ephemeris files,
// and the periodic corrections of the outer planets.
#pragma once

#include <array>

// Field numbers within one record of 16 doubles. Every element is a
// polynomial q0 + q1 T + q2 T^2 in T, Julian centuries from JD 2415020.0;
// angles are in degrees, the semi-major axis in AU.
enum OrbitalElementField {
  ELEMENT_M0 = 0,  // mean anomaly
  ELEMENT_M1,
  ELEMENT_M2,
  ELEMENT_E0,  // eccentricity
  ELEMENT_E1,
  ELEMENT_E2,
  ELEMENT_A,   // semi-major axis (no time terms)
  ELEMENT_W0,  // argument of perihelion
  ELEMENT_W1,
  ELEMENT_W2,
  ELEMENT_N0,  // longitude of the ascending node
  ELEMENT_N1,
  ELEMENT_N2,
  ELEMENT_I0,  // inclination
  ELEMENT_I1,
  ELEMENT_I2,
  ORBITAL_ELEMENT_FIELDS
};

inline constexpr int ORBITAL_ELEMENT_RECORDS = 22;

using OrbitalElementRecord = std::array<double, ORBITAL_ELEMENT_FIELDS>;
using OrbitalElementTable = std::array<OrbitalElementRecord, ORBITAL_ELEMENT_RECORDS>;

// The table as the program starts with it. Record 0 is the Earth's orbit
// (used for the Sun), records 1..13 belong to objects 3..15 (Mercury to
// Vesta), records 14..21 to objects 33..40 (the Uranian bodies).
extern const OrbitalElementTable INITIAL_ORBITAL_ELEMENTS;

// The table in use: starts as INITIAL_ORBITAL_ELEMENTS; the orbital element
// switch overwrites a record for the rest of the run.
extern OrbitalElementTable orbital_elements;

// Given an object number, returns its record number 0..21: 0 for objects 0
// and 1 (the Earth's orbit gives the Sun), object - 2 for 3..15, object - 19
// for 33..40; -1 for an object that has no orbital elements.
int orbital_element_record(int object);

// Periodic corrections of Jupiter..Pluto, in AU added to the heliocentric
// rectangular coordinates: a block's value is p0 + p1 T + p2 T^2 plus the sum
// of A cos(B T + G) with B T + G in degrees.
struct OrbitCorrectionTerm {
  double amplitude;  // A, AU
  double rate;       // B, degrees per Julian century
  double phase;      // G, degrees
};

inline constexpr int PERTURBATION_MAX_TERMS = 11;

struct PerturbationBlock {
  double p0, p1, p2;
  int term_count;
  std::array<OrbitCorrectionTerm, PERTURBATION_MAX_TERMS> terms;
};

// Blocks in order: 0 corrects y, 1 corrects x, 2 corrects z. Jupiter has no
// z block (block_count 2).
struct PlanetPerturbations {
  int block_count;
  std::array<PerturbationBlock, 3> blocks;
};

// Entries 0..4 belong to objects 6..10 (Jupiter, Saturn, Uranus, Neptune, Pluto).
inline constexpr int PERTURBED_FIRST_OBJECT = 6;
inline constexpr int PERTURBED_PLANETS = 5;
extern const std::array<PlanetPerturbations, PERTURBED_PLANETS> PLANET_PERTURBATIONS;

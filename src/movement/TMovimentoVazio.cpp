// Collection, calculation and complements.

-- Demo drug database: animal size classes and animal types, with their display order.
-- "General" is the pseudo-type for texts that apply to every type of a size class; it
-- sorts first within each size. Dosage, contraindication and adverse-effect rows pair a
-- type with a size ("General" with either size); client information rows may also use
-- the size "General" for texts meant for every owner.

INSERT INTO animalSizes (Animal_Size, Sequencer) VALUES
  ('Small Animal', 1),
  ('Large Animal', 2);

INSERT INTO animalTypes (Animal_Type, Animal_Size, Sequencer) VALUES
  ('General', 'Small Animal', 0),
  ('Dog', 'Small Animal', 1),
  ('Cat', 'Small Animal', 2),
  ('Horse', 'Large Animal', 3),
  ('Cattle', 'Large Animal', 4),
  ('Sheep', 'Large Animal', 5),
  ('Goat', 'Large Animal', 6),
  ('Pig', 'Large Animal', 7),
  ('Poultry', 'Large Animal', 8);

-- Demo drug database: washout periods, in whole days, with comments.
-- The interaction check keeps a drug given earlier in a patient's history for this many
-- days after its last date; a drug without a row counts as 0 days with no comments.

INSERT INTO washout_Periods (DrugID, Washout_Period, Comments) VALUES
  (2, 7, 'Allow a washout of 5 to 7 days after the last dose before starting another NSAID or a corticosteroid.'),
  (17, 7, 'Allow a washout of 5 to 7 days after the last dose before starting another NSAID or a corticosteroid; meloxicam is eliminated slowly in dogs.'),
  (18, 5, 'Allow a washout of several days (commonly 5 to 7) before starting another NSAID or a corticosteroid.'),
  (19, 5, 'Allow a washout of several days before starting another NSAID or a corticosteroid; do not combine NSAIDs.'),
  (20, 5, 'Allow a washout of several days (commonly 5) before starting another NSAID or a corticosteroid; do not combine NSAIDs.'),
  (3, 5, 'After a short course, allow several days before starting an NSAID. After long treatment the adrenal glands may need weeks to recover: taper the dose.'),
  (21, 7, 'Long-acting corticosteroid: allow about a week before starting an NSAID. After long treatment taper the dose.'),
  (62, 30, 'Liver enzyme induction fades over several weeks after phenobarbital is stopped; doses of other drugs that were adjusted for it may need review for about a month.'),
  (49, 7, 'Digoxin is eliminated slowly (half-life 1 to 2 days in dogs, longer in kidney disease): interactions remain possible for about a week after the last dose.'),
  (63, 14, 'Wait at least 14 days after stopping selegiline before starting an SSRI, a tricyclic antidepressant, amitraz or another monoamine oxidase inhibitor.'),
  (64, 42, 'Wait at least 6 weeks after stopping fluoxetine before starting a monoamine oxidase inhibitor such as selegiline or amitraz: fluoxetine and its active metabolite are eliminated slowly.'),
  (22, 0, 'The sustained-release injection for dogs acts for 6 or 12 months; no washout is needed before other heartworm preventives, but do not give two macrocyclic lactone preventives for the same period.');

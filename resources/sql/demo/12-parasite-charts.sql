-- Demo drug database: antiparasitic charts, one table per species (created with their
-- Parasite column by the schema). Each drug column is named with the drug's generic name
-- and holds its code against the row's parasite:
--   2  effective (label claim or well-established use),
--   1  partly effective (limited or variable efficacy, some stages or formulations only,
--      a higher or repeated dose needed, or resistance widespread),
--   0  not effective.
-- Rows are shown in stored order.

-- Cats ---------------------------------------------------------------------------------
ALTER TABLE Cats_Parasite_Chart ADD COLUMN "Selamectin" INTEGER;
ALTER TABLE Cats_Parasite_Chart ADD COLUMN "Milbemycin Oxime" INTEGER;
ALTER TABLE Cats_Parasite_Chart ADD COLUMN "Moxidectin" INTEGER;
ALTER TABLE Cats_Parasite_Chart ADD COLUMN "Ivermectin" INTEGER;
ALTER TABLE Cats_Parasite_Chart ADD COLUMN "Fenbendazole" INTEGER;
ALTER TABLE Cats_Parasite_Chart ADD COLUMN "Praziquantel" INTEGER;
ALTER TABLE Cats_Parasite_Chart ADD COLUMN "Pyrantel Pamoate" INTEGER;
ALTER TABLE Cats_Parasite_Chart ADD COLUMN "Piperazine" INTEGER;
ALTER TABLE Cats_Parasite_Chart ADD COLUMN "Fipronil" INTEGER;
ALTER TABLE Cats_Parasite_Chart ADD COLUMN "Fluralaner" INTEGER;

INSERT INTO Cats_Parasite_Chart (Parasite, "Selamectin", "Milbemycin Oxime", "Moxidectin", "Ivermectin",
    "Fenbendazole", "Praziquantel", "Pyrantel Pamoate", "Piperazine", "Fipronil", "Fluralaner") VALUES
  ('Roundworm (Toxocara cati)',                    2, 2, 2, 1, 2, 0, 2, 2, 0, 0),
  ('Hookworm (Ancylostoma tubaeforme)',            2, 2, 2, 2, 2, 0, 2, 0, 0, 0),
  ('Tapeworm (Dipylidium caninum)',                0, 0, 0, 0, 0, 2, 0, 0, 0, 0),
  ('Tapeworm (Taenia taeniaeformis)',              0, 0, 0, 0, 2, 2, 0, 0, 0, 0),
  ('Heartworm (Dirofilaria immitis), prevention',  2, 2, 2, 2, 0, 0, 0, 0, 0, 0),
  ('Lungworm (Aelurostrongylus abstrusus)',        1, 1, 2, 1, 2, 0, 0, 0, 0, 0),
  ('Giardia',                                      0, 0, 0, 0, 1, 0, 0, 0, 0, 0),
  ('Fleas (Ctenocephalides felis)',                2, 0, 0, 0, 0, 0, 0, 0, 2, 2),
  ('Ticks (Ixodes spp.)',                          0, 0, 0, 0, 0, 0, 0, 0, 2, 2),
  ('Ear mites (Otodectes cynotis)',                2, 1, 2, 1, 0, 0, 0, 0, 1, 1),
  ('Notoedric mange (Notoedres cati)',             2, 1, 2, 2, 0, 0, 0, 0, 1, 1),
  ('Lice (Felicola subrostratus)',                 2, 0, 1, 1, 0, 0, 0, 0, 2, 1);

-- Dogs ---------------------------------------------------------------------------------
ALTER TABLE Dogs_Parasite_Chart ADD COLUMN "Selamectin" INTEGER;
ALTER TABLE Dogs_Parasite_Chart ADD COLUMN "Milbemycin Oxime" INTEGER;
ALTER TABLE Dogs_Parasite_Chart ADD COLUMN "Moxidectin" INTEGER;
ALTER TABLE Dogs_Parasite_Chart ADD COLUMN "Ivermectin" INTEGER;
ALTER TABLE Dogs_Parasite_Chart ADD COLUMN "Fenbendazole" INTEGER;
ALTER TABLE Dogs_Parasite_Chart ADD COLUMN "Praziquantel" INTEGER;
ALTER TABLE Dogs_Parasite_Chart ADD COLUMN "Pyrantel Pamoate" INTEGER;
ALTER TABLE Dogs_Parasite_Chart ADD COLUMN "Piperazine" INTEGER;
ALTER TABLE Dogs_Parasite_Chart ADD COLUMN "Fipronil" INTEGER;
ALTER TABLE Dogs_Parasite_Chart ADD COLUMN "Fluralaner" INTEGER;
ALTER TABLE Dogs_Parasite_Chart ADD COLUMN "Amitraz" INTEGER;

INSERT INTO Dogs_Parasite_Chart (Parasite, "Selamectin", "Milbemycin Oxime", "Moxidectin", "Ivermectin",
    "Fenbendazole", "Praziquantel", "Pyrantel Pamoate", "Piperazine", "Fipronil", "Fluralaner", "Amitraz") VALUES
  ('Roundworm (Toxocara canis)',                   1, 2, 2, 0, 2, 0, 2, 2, 0, 0, 0),
  ('Hookworm (Ancylostoma caninum)',               0, 2, 2, 1, 2, 0, 2, 0, 0, 0, 0),
  ('Whipworm (Trichuris vulpis)',                  0, 2, 2, 0, 2, 0, 0, 0, 0, 0, 0),
  ('Tapeworm (Dipylidium caninum)',                0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0),
  ('Tapeworm (Taenia spp.)',                       0, 0, 0, 0, 2, 2, 0, 0, 0, 0, 0),
  ('Tapeworm (Echinococcus spp.)',                 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0),
  ('Heartworm (Dirofilaria immitis), prevention',  2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0),
  ('French heartworm (Angiostrongylus vasorum)',   0, 2, 2, 0, 1, 0, 0, 0, 0, 0, 0),
  ('Giardia',                                      0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0),
  ('Fleas (Ctenocephalides spp.)',                 2, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0),
  ('Ticks (Ixodes, Dermacentor, Rhipicephalus)',   1, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2),
  ('Sarcoptic mange (Sarcoptes scabiei)',          2, 2, 2, 2, 0, 0, 0, 0, 1, 2, 1),
  ('Demodicosis (Demodex canis)',                  0, 2, 1, 2, 0, 0, 0, 0, 0, 2, 2),
  ('Ear mites (Otodectes cynotis)',                2, 1, 2, 1, 0, 0, 0, 0, 1, 1, 0),
  ('Lice (Trichodectes canis)',                    2, 0, 1, 1, 0, 0, 0, 0, 2, 1, 1);

-- Horses -------------------------------------------------------------------------------
ALTER TABLE Horses_Parasite_Chart ADD COLUMN "Ivermectin" INTEGER;
ALTER TABLE Horses_Parasite_Chart ADD COLUMN "Moxidectin" INTEGER;
ALTER TABLE Horses_Parasite_Chart ADD COLUMN "Fenbendazole" INTEGER;
ALTER TABLE Horses_Parasite_Chart ADD COLUMN "Pyrantel Pamoate" INTEGER;
ALTER TABLE Horses_Parasite_Chart ADD COLUMN "Praziquantel" INTEGER;
ALTER TABLE Horses_Parasite_Chart ADD COLUMN "Piperazine" INTEGER;

INSERT INTO Horses_Parasite_Chart (Parasite, "Ivermectin", "Moxidectin", "Fenbendazole", "Pyrantel Pamoate",
    "Praziquantel", "Piperazine") VALUES
  ('Large strongyles (Strongylus vulgaris)',       2, 2, 2, 2, 0, 1),
  ('Small strongyles (cyathostomins), adults',     2, 2, 1, 1, 0, 1),
  ('Small strongyles, encysted larvae',            0, 2, 1, 0, 0, 0),
  ('Ascarids (Parascaris spp.)',                   1, 1, 2, 2, 0, 2),
  ('Pinworms (Oxyuris equi)',                      2, 2, 2, 2, 0, 1),
  ('Tapeworm (Anoplocephala perfoliata)',          0, 0, 0, 1, 2, 0),
  ('Bots (Gasterophilus spp.)',                    2, 2, 0, 0, 0, 0),
  ('Threadworm (Strongyloides westeri)',           2, 1, 1, 0, 0, 0),
  ('Stomach worms (Habronema, Draschia)',          2, 2, 0, 0, 0, 0),
  ('Onchocerca microfilariae',                     2, 1, 0, 0, 0, 0),
  ('Lungworm (Dictyocaulus arnfieldi)',            2, 1, 1, 0, 0, 0);

-- Cattle -------------------------------------------------------------------------------
ALTER TABLE Cattle_Parasite_Chart ADD COLUMN "Ivermectin" INTEGER;
ALTER TABLE Cattle_Parasite_Chart ADD COLUMN "Moxidectin" INTEGER;
ALTER TABLE Cattle_Parasite_Chart ADD COLUMN "Fenbendazole" INTEGER;
ALTER TABLE Cattle_Parasite_Chart ADD COLUMN "Albendazole" INTEGER;
ALTER TABLE Cattle_Parasite_Chart ADD COLUMN "Levamisole" INTEGER;
ALTER TABLE Cattle_Parasite_Chart ADD COLUMN "Amitraz" INTEGER;
ALTER TABLE Cattle_Parasite_Chart ADD COLUMN "Amprolium" INTEGER;

INSERT INTO Cattle_Parasite_Chart (Parasite, "Ivermectin", "Moxidectin", "Fenbendazole", "Albendazole",
    "Levamisole", "Amitraz", "Amprolium") VALUES
  ('Brown stomach worm (Ostertagia ostertagi), adults', 2, 2, 2, 2, 2, 0, 0),
  ('Ostertagia ostertagi, inhibited larvae',       2, 2, 1, 1, 0, 0, 0),
  ('Barber pole worm (Haemonchus placei)',         2, 2, 2, 2, 2, 0, 0),
  ('Cooperia spp.',                                1, 2, 2, 2, 2, 0, 0),
  ('Lungworm (Dictyocaulus viviparus)',            2, 2, 2, 2, 2, 0, 0),
  ('Tapeworm (Moniezia benedeni)',                 0, 0, 2, 2, 0, 0, 0),
  ('Liver fluke (Fasciola hepatica), adults',      0, 0, 0, 2, 0, 0, 0),
  ('Cattle grubs (Hypoderma spp.)',                2, 2, 0, 0, 0, 0, 0),
  ('Sucking lice',                                 2, 2, 0, 0, 0, 2, 0),
  ('Chewing lice (Bovicola bovis)',                1, 1, 0, 0, 0, 2, 0),
  ('Mange mites (Sarcoptes, Psoroptes)',           2, 2, 0, 0, 0, 2, 0),
  ('Ticks (Rhipicephalus microplus)',              1, 1, 0, 0, 0, 2, 0),
  ('Coccidia (Eimeria spp.)',                      0, 0, 0, 0, 0, 0, 2);

-- Sheep --------------------------------------------------------------------------------
ALTER TABLE Sheep_Parasite_Chart ADD COLUMN "Ivermectin" INTEGER;
ALTER TABLE Sheep_Parasite_Chart ADD COLUMN "Moxidectin" INTEGER;
ALTER TABLE Sheep_Parasite_Chart ADD COLUMN "Fenbendazole" INTEGER;
ALTER TABLE Sheep_Parasite_Chart ADD COLUMN "Albendazole" INTEGER;
ALTER TABLE Sheep_Parasite_Chart ADD COLUMN "Levamisole" INTEGER;
ALTER TABLE Sheep_Parasite_Chart ADD COLUMN "Amprolium" INTEGER;

INSERT INTO Sheep_Parasite_Chart (Parasite, "Ivermectin", "Moxidectin", "Fenbendazole", "Albendazole",
    "Levamisole", "Amprolium") VALUES
  ('Barber pole worm (Haemonchus contortus)',      1, 2, 1, 1, 2, 0),
  ('Brown stomach worm (Teladorsagia circumcincta)', 2, 2, 1, 1, 2, 0),
  ('Trichostrongylus spp.',                        2, 2, 2, 2, 2, 0),
  ('Nematodirus spp.',                             2, 2, 2, 2, 2, 0),
  ('Lungworm (Dictyocaulus filaria)',              2, 2, 2, 2, 2, 0),
  ('Tapeworm (Moniezia expansa)',                  0, 0, 2, 2, 0, 0),
  ('Liver fluke (Fasciola hepatica), adults',      0, 0, 0, 2, 0, 0),
  ('Nasal bot (Oestrus ovis)',                     2, 2, 0, 0, 0, 0),
  ('Sheep scab (Psoroptes ovis)',                  2, 2, 0, 0, 0, 0),
  ('Keds (Melophagus ovinus)',                     1, 1, 0, 0, 0, 0),
  ('Coccidia (Eimeria spp.)',                      0, 0, 0, 0, 0, 2);

-- Swine --------------------------------------------------------------------------------
ALTER TABLE Swine_Parasite_Chart ADD COLUMN "Ivermectin" INTEGER;
ALTER TABLE Swine_Parasite_Chart ADD COLUMN "Fenbendazole" INTEGER;
ALTER TABLE Swine_Parasite_Chart ADD COLUMN "Levamisole" INTEGER;
ALTER TABLE Swine_Parasite_Chart ADD COLUMN "Piperazine" INTEGER;
ALTER TABLE Swine_Parasite_Chart ADD COLUMN "Amitraz" INTEGER;

INSERT INTO Swine_Parasite_Chart (Parasite, "Ivermectin", "Fenbendazole", "Levamisole", "Piperazine", "Amitraz") VALUES
  ('Large roundworm (Ascaris suum)',               2, 2, 2, 2, 0),
  ('Nodular worms (Oesophagostomum spp.)',         2, 2, 2, 2, 0),
  ('Whipworm (Trichuris suis)',                    0, 2, 1, 0, 0),
  ('Red stomach worm (Hyostrongylus rubidus)',     2, 2, 2, 0, 0),
  ('Lungworms (Metastrongylus spp.)',              2, 2, 2, 0, 0),
  ('Kidney worm (Stephanurus dentatus)',           2, 2, 1, 0, 0),
  ('Threadworm (Strongyloides ransomi)',           2, 1, 1, 0, 0),
  ('Mange mite (Sarcoptes scabiei var. suis)',     2, 0, 0, 0, 2),
  ('Lice (Haematopinus suis)',                     2, 0, 0, 0, 2);

-- Poultry ------------------------------------------------------------------------------
ALTER TABLE Poultry_Parasite_Chart ADD COLUMN "Fenbendazole" INTEGER;
ALTER TABLE Poultry_Parasite_Chart ADD COLUMN "Piperazine" INTEGER;
ALTER TABLE Poultry_Parasite_Chart ADD COLUMN "Levamisole" INTEGER;
ALTER TABLE Poultry_Parasite_Chart ADD COLUMN "Ivermectin" INTEGER;
ALTER TABLE Poultry_Parasite_Chart ADD COLUMN "Amprolium" INTEGER;

INSERT INTO Poultry_Parasite_Chart (Parasite, "Fenbendazole", "Piperazine", "Levamisole", "Ivermectin", "Amprolium") VALUES
  ('Large roundworm (Ascaridia galli)',            2, 2, 2, 1, 0),
  ('Cecal worm (Heterakis gallinarum)',            2, 0, 2, 1, 0),
  ('Capillaria spp.',                              2, 0, 1, 1, 0),
  ('Gapeworm (Syngamus trachea)',                  2, 0, 1, 1, 0),
  ('Coccidia (Eimeria spp.)',                      0, 0, 0, 0, 2),
  ('Northern fowl mite (Ornithonyssus sylviarum)', 0, 0, 0, 1, 0),
  ('Lice (Menacanthus, Menopon)',                  0, 0, 0, 1, 0);

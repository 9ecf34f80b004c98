-- Demo drug database: version record.
-- The whole demo drug database is sample content written for DXO. It is not a clinical
-- reference: doses and texts must be checked against current product labels and
-- references before any clinical use.

INSERT INTO versionInfo (version, build, copyright)
VALUES ('1.0', '1', 'DXO demo drug data - not for clinical use');

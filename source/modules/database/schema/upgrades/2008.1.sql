-- Books, matches and sections get discussion topics. The first two later become volumes and contests.

create or alter procedure DBOOK_CREATE (IN_ID integer, IN_NAMERU varchar(80), IN_NAMEEN varchar(80),
    IN_TEXTRU varchar(300), IN_TEXTEN varchar(300)) as
begin
  insert into DBOOK (FID, FDISCUSSID, FPROBLEMSCOUNT, FNAMERU, FNAMEEN, FTEXTRU, FTEXTEN)
  values (:IN_ID, 0, 0, :IN_NAMERU, :IN_NAMEEN, :IN_TEXTRU, :IN_TEXTEN);
end^

create or alter procedure DBOOK_PROPS (IN_ID integer, IN_DISCUSSID integer, IN_NAMERU varchar(80),
    IN_NAMEEN varchar(80), IN_TEXTRU varchar(300), IN_TEXTEN varchar(300)) as
begin
  update DBOOK set FDISCUSSID = :IN_DISCUSSID, FNAMERU = :IN_NAMERU, FNAMEEN = :IN_NAMEEN, FTEXTRU = :IN_TEXTRU,
      FTEXTEN = :IN_TEXTEN
  where FID = :IN_ID;
end^

create or alter procedure DMATCH_CREATE (IN_ID integer, IN_STARTED timestamp, IN_FREEZED timestamp,
    IN_FINISHED timestamp, IN_WARMFINISH integer, IN_NAMERU varchar(80), IN_NAMEEN varchar(80), IN_TEXTRU varchar(300),
    IN_TEXTEN varchar(300)) as
begin
  insert into DMATCH (FID, FDISCUSSID, FSTARTED, FFREEZED, FFINISHED, FPROBLEMSCOUNT, FWARMFINISH, FNAMERU, FNAMEEN,
      FTEXTRU, FTEXTEN)
  values (:IN_ID, 0, :IN_STARTED, :IN_FREEZED, :IN_FINISHED, 0, :IN_WARMFINISH, :IN_NAMERU, :IN_NAMEEN, :IN_TEXTRU,
      :IN_TEXTEN);
end^

create or alter procedure DMATCH_PROPS (IN_ID integer, IN_DISCUSSID integer, IN_STARTED timestamp, IN_FREEZED timestamp,
    IN_FINISHED timestamp, IN_WARMFINISH integer, IN_NAMERU varchar(80), IN_NAMEEN varchar(80), IN_TEXTRU varchar(300),
    IN_TEXTEN varchar(300)) as
begin
  update DMATCH set FDISCUSSID = :IN_DISCUSSID, FSTARTED = :IN_STARTED, FFREEZED = :IN_FREEZED,
      FFINISHED = :IN_FINISHED, FWARMFINISH = :IN_WARMFINISH, FNAMERU = :IN_NAMERU, FNAMEEN = :IN_NAMEEN,
      FTEXTRU = :IN_TEXTRU, FTEXTEN = :IN_TEXTEN
  where FID = :IN_ID;
end^

current DSECTION_CREATE^
current DSECTION_PROPS^

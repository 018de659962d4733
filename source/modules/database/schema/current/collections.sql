-- The three ways of grouping problems. Row 0 of each table holds the problems that are outside any such group.
-- FDISCUSSID is the discussion topic, or 0; FPROBLEMSCOUNT is kept by the procedures of DPROBLEM.

create table DCONTEST (
  FID integer not null constraint PK_DCONTEST primary key,
  FDISCUSSID integer not null,
  FSTARTED timestamp not null,
  FFREEZED timestamp not null,
  FFINISHED timestamp not null,
  FPROBLEMSCOUNT integer not null,
  FWARMFINISH integer not null,  -- not 0: the scoreboard thaws at the finish
  FREMARKER integer not null,  -- changes that the snapshots do not show yet
  FNAMERU varchar(80) not null,
  FNAMEEN varchar(80) not null,
  FTEXTRU varchar(300) not null,
  FTEXTEN varchar(300) not null,
  FACTUALDATA blob sub_type 0 segment size 4096,  -- the scoreboard from start to finish
  FFROZENDATA blob sub_type 0 segment size 4096  -- the scoreboard up to the freeze
)^

create index DCONTEST_DID_A on DCONTEST (FDISCUSSID)^
create descending index DCONTEST_RMK_D on DCONTEST (FREMARKER)^

create sequence GCONTEST_ID^
create or alter procedure GCONTEST_GENID returns (FID integer) as
begin
  FID = gen_id(GCONTEST_ID, 1);
  suspend;
end^

create or alter procedure DCONTEST_CREATE (IN_ID integer, IN_STARTED timestamp, IN_FREEZED timestamp,
    IN_FINISHED timestamp, IN_WARMFINISH integer, IN_NAMERU varchar(80), IN_NAMEEN varchar(80), IN_TEXTRU varchar(300),
    IN_TEXTEN varchar(300)) as
begin
  insert into DCONTEST (FID, FDISCUSSID, FSTARTED, FFREEZED, FFINISHED, FPROBLEMSCOUNT, FWARMFINISH, FREMARKER, FNAMERU,
      FNAMEEN, FTEXTRU, FTEXTEN)
  values (:IN_ID, 0, :IN_STARTED, :IN_FREEZED, :IN_FINISHED, 0, :IN_WARMFINISH, 0, :IN_NAMERU, :IN_NAMEEN, :IN_TEXTRU,
      :IN_TEXTEN);
end^

create or alter procedure DCONTEST_PROPS (IN_ID integer, IN_DISCUSSID integer, IN_STARTED timestamp,
    IN_FREEZED timestamp, IN_FINISHED timestamp, IN_WARMFINISH integer, IN_NAMERU varchar(80), IN_NAMEEN varchar(80),
    IN_TEXTRU varchar(300), IN_TEXTEN varchar(300)) as
begin
  update DCONTEST set FDISCUSSID = :IN_DISCUSSID, FSTARTED = :IN_STARTED, FFREEZED = :IN_FREEZED,
      FFINISHED = :IN_FINISHED, FWARMFINISH = :IN_WARMFINISH, FNAMERU = :IN_NAMERU, FNAMEEN = :IN_NAMEEN,
      FTEXTRU = :IN_TEXTRU, FTEXTEN = :IN_TEXTEN
  where FID = :IN_ID;
  update DCONTEST set FREMARKER = FREMARKER + 1 where FID = :IN_ID;
end^

-- The keeper takes off the value that it read before rebuilding, so a change made meanwhile stays marked.
create or alter procedure DCONTEST_REMARK (IN_ID integer, IN_REMARKER_DELTA integer) as
begin
  update DCONTEST set FREMARKER = FREMARKER + :IN_REMARKER_DELTA where FID = :IN_ID;
end^

create or alter procedure DCONTEST_DELETE (IN_ID integer) as
begin
  delete from DCONTEST where FID = :IN_ID;
end^

create table DSECTION (
  FID integer not null constraint PK_DSECTION primary key,
  FDISCUSSID integer not null,
  FPROBLEMSCOUNT integer not null,
  FNAMERU varchar(80) not null,
  FNAMEEN varchar(80) not null,
  FTEXTRU varchar(300) not null,
  FTEXTEN varchar(300) not null
)^

create sequence GSECTION_ID^
create or alter procedure GSECTION_GENID returns (FID integer) as
begin
  FID = gen_id(GSECTION_ID, 1);
  suspend;
end^

create or alter procedure DSECTION_CREATE (IN_ID integer, IN_NAMERU varchar(80), IN_NAMEEN varchar(80),
    IN_TEXTRU varchar(300), IN_TEXTEN varchar(300)) as
begin
  insert into DSECTION (FID, FDISCUSSID, FPROBLEMSCOUNT, FNAMERU, FNAMEEN, FTEXTRU, FTEXTEN)
  values (:IN_ID, 0, 0, :IN_NAMERU, :IN_NAMEEN, :IN_TEXTRU, :IN_TEXTEN);
end^

create or alter procedure DSECTION_PROPS (IN_ID integer, IN_DISCUSSID integer, IN_NAMERU varchar(80),
    IN_NAMEEN varchar(80), IN_TEXTRU varchar(300), IN_TEXTEN varchar(300)) as
begin
  update DSECTION set FDISCUSSID = :IN_DISCUSSID, FNAMERU = :IN_NAMERU, FNAMEEN = :IN_NAMEEN, FTEXTRU = :IN_TEXTRU,
      FTEXTEN = :IN_TEXTEN
  where FID = :IN_ID;
end^

create or alter procedure DSECTION_DELETE (IN_ID integer) as
begin
  delete from DSECTION where FID = :IN_ID;
end^

create table DVOLUME (
  FID integer not null constraint PK_DVOLUME primary key,
  FDISCUSSID integer not null,
  FPROBLEMSCOUNT integer not null,
  FNAMERU varchar(80) not null,
  FNAMEEN varchar(80) not null,
  FTEXTRU varchar(300) not null,
  FTEXTEN varchar(300) not null
)^

create index DVOLUME_DID_A on DVOLUME (FDISCUSSID)^

create sequence GVOLUME_ID^
create or alter procedure GVOLUME_GENID returns (FID integer) as
begin
  FID = gen_id(GVOLUME_ID, 1);
  suspend;
end^

create or alter procedure DVOLUME_CREATE (IN_ID integer, IN_NAMERU varchar(80), IN_NAMEEN varchar(80),
    IN_TEXTRU varchar(300), IN_TEXTEN varchar(300)) as
begin
  insert into DVOLUME (FID, FDISCUSSID, FPROBLEMSCOUNT, FNAMERU, FNAMEEN, FTEXTRU, FTEXTEN)
  values (:IN_ID, 0, 0, :IN_NAMERU, :IN_NAMEEN, :IN_TEXTRU, :IN_TEXTEN);
end^

create or alter procedure DVOLUME_PROPS (IN_ID integer, IN_DISCUSSID integer, IN_NAMERU varchar(80),
    IN_NAMEEN varchar(80), IN_TEXTRU varchar(300), IN_TEXTEN varchar(300)) as
begin
  update DVOLUME set FDISCUSSID = :IN_DISCUSSID, FNAMERU = :IN_NAMERU, FNAMEEN = :IN_NAMEEN, FTEXTRU = :IN_TEXTRU,
      FTEXTEN = :IN_TEXTEN
  where FID = :IN_ID;
end^

create or alter procedure DVOLUME_DELETE (IN_ID integer) as
begin
  delete from DVOLUME where FID = :IN_ID;
end^

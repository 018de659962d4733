-- The oldest database that the upgrader knows, with a few rows.

create procedure GDATABASE_INFO returns (OUT_FIELD varchar(80), OUT_VALUE varchar(80)) as
begin
  OUT_FIELD = 'DATAABASE_VERSION';
  OUT_VALUE = '2';
  suspend;
end^

create table DUSER (FID integer not null constraint PK_DUSER primary key, FKIND integer not null,
    FMODE integer not null, FTIMESHIFT integer not null, FMODERATED integer not null, FPERCENTAGE integer not null,
    FPARTSCOUNT integer not null, FWINSCOUNT integer not null, FGOLDSCOUNT integer not null,
    FSILVERSCOUNT integer not null, FBRONZESCOUNT integer not null, FREGISTERED timestamp not null,
    FNAMEHSH varchar(80) not null, FNAMEUNQ varchar(80) not null, FNAME varchar(80) not null,
    FLOGIN varchar(80) not null, FPASSCRYPT varchar(80) not null, FIPADDRESS varchar(80) not null,
    FEMAILUNQ varchar(80) not null, FEMAILOWN varchar(80) not null, FEMAILPUB varchar(80) not null,
    FUINOWN varchar(80) not null, FUINPUB varchar(80) not null, FHOMEPAGE varchar(80) not null,
    FCITYRU varchar(80) not null, FCITYEN varchar(80) not null, FSTUDYPLACERU varchar(80) not null,
    FSTUDYPLACEEN varchar(80) not null, FBIRTHDATE varchar(80) not null, FSESSION varchar(16) not null,
    FANCHOR varchar(16) not null, FATTEMPTSEVER integer not null, FACCEPTSEVER integer not null,
    FREJECTSEVER integer not null, FLASTATTEMPTID integer not null, FLASTATTEMPTED timestamp not null)^
create table DBOOK (FID integer not null constraint PK_DBOOK primary key, FDISCUSSID integer not null,
    FPROBLEMSCOUNT integer not null, FNAMERU varchar(80) not null, FNAMEEN varchar(80) not null,
    FTEXTRU varchar(300) not null, FTEXTEN varchar(300) not null)^
create table DMATCH (FID integer not null constraint PK_DMATCH primary key, FDISCUSSID integer not null,
    FSTARTED timestamp not null, FFREEZED timestamp not null, FFINISHED timestamp not null,
    FPROBLEMSCOUNT integer not null, FWARMFINISH integer not null, FNAMERU varchar(80) not null,
    FNAMEEN varchar(80) not null, FTEXTRU varchar(300) not null, FTEXTEN varchar(300) not null,
    FFROZENDATA blob sub_type 0 segment size 4096)^
create table DPROBLEM (FID integer not null constraint PK_DPROBLEM primary key, FSECTIONID integer not null,
    FDISCUSSID integer not null, FCREATED timestamp not null, FPERCENTAGE integer not null, FSTYLE integer not null,
    FDIFFICULTY integer not null, FREADINESS integer not null, FAUTOLIMITS integer not null,
    FTIMELIMITNATIVE integer not null, FTIMELIMITJAVAVM integer not null, FTIMELIMITDOTNET integer not null,
    FTIMELIMITCUSTOM integer not null, FMEMORYLIMITNATIVE integer not null, FMEMORYLIMITJAVAVM integer not null,
    FMEMORYLIMITDOTNET integer not null, FMEMORYLIMITCUSTOM integer not null, FPRESECTIONRU varchar(80) not null,
    FPRESECTIONEN varchar(80) not null, FNAMERU varchar(80) not null, FNAMEEN varchar(80) not null,
    FHINTRU varchar(80) not null, FHINTEN varchar(80) not null, FNOTERU varchar(80) not null,
    FNOTEEN varchar(80) not null, FSTATEMENTRU blob sub_type 0 segment size 4096,
    FSTATEMENTEN blob sub_type 0 segment size 4096, FATTEMPTSEVER integer not null, FACCEPTSEVER integer not null,
    FREJECTSEVER integer not null, FLASTATTEMPTID integer not null, FLASTATTEMPTED timestamp not null,
    FMATCHID integer not null, FBOOKID integer not null, FPREMATCHRU varchar(80) not null,
    FPREMATCHEN varchar(80) not null, FPREBOOKRU varchar(80) not null, FPREBOOKEN varchar(80) not null)^
create table DPROBLEMWATCH (FID integer not null constraint PK_DPROBLEMWATCH primary key, FPROBLEMID integer not null,
    FAUTHORID integer not null, FCHECKED timestamp not null, FPERCENTAGE integer not null, FINFAV integer not null,
    FINREC integer not null, FINSUB integer not null, FSEEBWLINS integer not null, FSEEMWLINS integer not null,
    FATTEMPTSEVER integer not null, FACCEPTSEVER integer not null, FREJECTSEVER integer not null,
    FLASTATTEMPTID integer not null, FLASTATTEMPTED timestamp not null, FFIRSTACCEPTID integer not null,
    FFIRSTACCEPTED timestamp not null, FLASTREJECTID integer not null, FLASTREJECTED timestamp not null)^
create table DATTEMPT (FID integer not null constraint PK_DATTEMPT primary key, FPROBLEMID integer not null,
    FAUTHORID integer not null, FPROBLEMWATCHID integer not null, FTESTID integer not null, FCREATED timestamp not null,
    FTIMEHIT integer not null, FMEMORYHIT integer not null, FCOMPILER integer not null, FVERDICT integer not null,
    FMACHINE integer not null, FSOLVERSRCFN varchar(80) not null, FSOLVERSRC blob sub_type 0 segment size 4096,
    FREPORTTXT blob sub_type 0 segment size 4096)^
create table DJUDGE (FID integer not null constraint PK_DJUDGE primary key, FPROBLEMID integer not null,
    FAUTHORID integer not null, FPROBLEMWATCHID integer not null, FCREATED timestamp not null,
    FCOMPILER integer not null, FVERDICT integer not null, FMACHINE integer not null,
    FCHECKERSRCFN varchar(80) not null, FCHECKERSRC blob sub_type 0 segment size 4096,
    FCHECKERTGT blob sub_type 0 segment size 4096, FREPORTTXT blob sub_type 0 segment size 4096)^
create table DTOPIC (FID integer not null constraint PK_DTOPIC primary key, FFORUMID integer not null,
    FREPLIESCOUNT integer not null, FNAMERU varchar(80) not null, FNAMEEN varchar(80) not null,
    FFIRSTREPLYID integer not null, FFIRSTCREATED timestamp not null, FLASTREPLYID integer not null,
    FLASTCREATED timestamp not null)^
create table DNUMBER (FID integer not null constraint PK_DNUMBER primary key, FCREATED timestamp not null,
    FTRIESCOUNT integer not null, FIPADDRESS varchar(15) not null, FVALUE varchar(16) not null)^
create table DCONFIG (FID integer not null primary key)^
create index DPROBLEM_BID_A on DPROBLEM (FBOOKID)^
create index DPROBLEM_MID_A on DPROBLEM (FMATCHID)^
create sequence GBOOK_ID start with 7^
create sequence GMATCH_ID start with 9^

-- What no upgrade changes.
create table DSECTION (FID integer not null constraint PK_DSECTION primary key, FDISCUSSID integer not null,
    FPROBLEMSCOUNT integer not null, FNAMERU varchar(80) not null, FNAMEEN varchar(80) not null,
    FTEXTRU varchar(300) not null, FTEXTEN varchar(300) not null)^
create table DTEST (FID integer not null constraint PK_DTEST primary key, FPROBLEMID integer not null,
    FNUMBER integer not null, FINPUTTXTFN varchar(80) not null, FPATTERNTXTFN varchar(80) not null,
    FINPUTTXT blob sub_type 0 segment size 4096, FPATTERNTXT blob sub_type 0 segment size 4096)^
create table DFIGURE (FID integer not null constraint PK_DFIGURE primary key, FPROBLEMID integer not null,
    FNUMBER integer not null, FIMAGERUFN varchar(80) not null, FIMAGEENFN varchar(80) not null,
    FIMAGERU blob sub_type 0 segment size 4096, FIMAGEEN blob sub_type 0 segment size 4096)^
create table DFORUM (FID integer not null constraint PK_DFORUM primary key, FTOPICSCOUNT integer not null,
    FREPLIESCOUNT integer not null, FNAMERU varchar(80) not null, FNAMEEN varchar(80) not null,
    FINFORU varchar(300) not null, FINFOEN varchar(300) not null)^
create table DTOPICWATCH (FID integer not null constraint PK_DTOPICWATCH primary key, FTOPICID integer not null,
    FAUTHORID integer not null, FCHECKED timestamp not null, FREPLIESCOUNT integer not null, FINFAV integer not null,
    FINREC integer not null, FINSUB integer not null, FSEEQL integer not null, FSEEQLQRID integer not null,
    FSEEQLARID integer not null)^
create table DTOPICREPLY (FID integer not null constraint PK_DTOPICREPLY primary key, FTOPICID integer not null,
    FFORUMID integer not null, FAUTHORID integer not null, FCREATED timestamp not null,
    FINFORU varchar(900) not null, FINFOEN varchar(900) not null, FVANISH integer not null)^
create sequence GUSER_ID start with 4^
create sequence GSECTION_ID^
create sequence GPROBLEM_ID start with 30^
create sequence GPROBLEMWATCH_ID start with 1^
create sequence GATTEMPT_ID start with 3^
create sequence GJUDGE_ID start with 1^
create sequence GTEST_ID^
create sequence GFIGURE_ID^
create sequence GTOPIC_ID start with 1^
create sequence GTOPICWATCH_ID^
create sequence GTOPICREPLY_ID start with 3^
create sequence GNUMBER_ID^

-- The procedures that no upgrade rewrites, as the oldest sites have them: written otherwise than today, and without
-- what has been mended since, such as a topic that follows the deletion of its first or latest post.
CREATE PROCEDURE GUSER_GENID RETURNS (FID INTEGER) AS
BEGIN
  SELECT GEN_ID(GUSER_ID, 1) FROM RDB$DATABASE INTO :FID;
  SUSPEND;
END^
CREATE PROCEDURE GSECTION_GENID RETURNS (FID INTEGER) AS
BEGIN
  SELECT GEN_ID(GSECTION_ID, 1) FROM RDB$DATABASE INTO :FID;
  SUSPEND;
END^
CREATE PROCEDURE GPROBLEM_GENID RETURNS (FID INTEGER) AS
BEGIN
  SELECT GEN_ID(GPROBLEM_ID, 1) FROM RDB$DATABASE INTO :FID;
  SUSPEND;
END^
CREATE PROCEDURE GPROBLEMWATCH_GENID RETURNS (FID INTEGER) AS
BEGIN
  SELECT GEN_ID(GPROBLEMWATCH_ID, 1) FROM RDB$DATABASE INTO :FID;
  SUSPEND;
END^
CREATE PROCEDURE GATTEMPT_GENID RETURNS (FID INTEGER) AS
BEGIN
  SELECT GEN_ID(GATTEMPT_ID, 1) FROM RDB$DATABASE INTO :FID;
  SUSPEND;
END^
CREATE PROCEDURE GJUDGE_GENID RETURNS (FID INTEGER) AS
BEGIN
  SELECT GEN_ID(GJUDGE_ID, 1) FROM RDB$DATABASE INTO :FID;
  SUSPEND;
END^
CREATE PROCEDURE GTEST_GENID RETURNS (FID INTEGER) AS
BEGIN
  SELECT GEN_ID(GTEST_ID, 1) FROM RDB$DATABASE INTO :FID;
  SUSPEND;
END^
CREATE PROCEDURE GFIGURE_GENID RETURNS (FID INTEGER) AS
BEGIN
  SELECT GEN_ID(GFIGURE_ID, 1) FROM RDB$DATABASE INTO :FID;
  SUSPEND;
END^
CREATE PROCEDURE GTOPIC_GENID RETURNS (FID INTEGER) AS
BEGIN
  SELECT GEN_ID(GTOPIC_ID, 1) FROM RDB$DATABASE INTO :FID;
  SUSPEND;
END^
CREATE PROCEDURE GTOPICWATCH_GENID RETURNS (FID INTEGER) AS
BEGIN
  SELECT GEN_ID(GTOPICWATCH_ID, 1) FROM RDB$DATABASE INTO :FID;
  SUSPEND;
END^
CREATE PROCEDURE GTOPICREPLY_GENID RETURNS (FID INTEGER) AS
BEGIN
  SELECT GEN_ID(GTOPICREPLY_ID, 1) FROM RDB$DATABASE INTO :FID;
  SUSPEND;
END^
CREATE PROCEDURE GNUMBER_GENID RETURNS (FID INTEGER) AS
BEGIN
  SELECT GEN_ID(GNUMBER_ID, 1) FROM RDB$DATABASE INTO :FID;
  SUSPEND;
END^
CREATE PROCEDURE DSECTION_DELETE (IN_ID INTEGER) AS
BEGIN
  DELETE FROM DSECTION WHERE FID = :IN_ID;
END^
CREATE PROCEDURE DJUDGE_PROPS (IN_ID INTEGER, IN_VERDICT INTEGER) AS
BEGIN
  UPDATE DJUDGE SET FVERDICT = :IN_VERDICT WHERE FID = :IN_ID;
END^
CREATE PROCEDURE DJUDGE_DELETE (IN_ID INTEGER) AS
BEGIN
  DELETE FROM DJUDGE WHERE FID = :IN_ID;
END^
CREATE PROCEDURE DTEST_CREATE (IN_ID INTEGER, IN_PROBLEMID INTEGER, IN_NUMBER INTEGER, IN_INPUTTXTFN VARCHAR(80),
    IN_PATTERNTXTFN VARCHAR(80)) AS
BEGIN
  INSERT INTO DTEST (FID, FPROBLEMID, FNUMBER, FINPUTTXTFN, FPATTERNTXTFN)
  VALUES (:IN_ID, :IN_PROBLEMID, :IN_NUMBER, :IN_INPUTTXTFN, :IN_PATTERNTXTFN);
END^
CREATE PROCEDURE DTEST_DELETE (IN_ID INTEGER) AS
BEGIN
  DELETE FROM DTEST WHERE FID = :IN_ID;
END^
CREATE PROCEDURE DFIGURE_CREATE (IN_ID INTEGER, IN_PROBLEMID INTEGER, IN_NUMBER INTEGER, IN_IMAGERUFN VARCHAR(80),
    IN_IMAGEENFN VARCHAR(80)) AS
BEGIN
  INSERT INTO DFIGURE (FID, FPROBLEMID, FNUMBER, FIMAGERUFN, FIMAGEENFN)
  VALUES (:IN_ID, :IN_PROBLEMID, :IN_NUMBER, :IN_IMAGERUFN, :IN_IMAGEENFN);
END^
CREATE PROCEDURE DFIGURE_DELETE (IN_ID INTEGER) AS
BEGIN
  DELETE FROM DFIGURE WHERE FID = :IN_ID;
END^
CREATE PROCEDURE DTOPIC_CREATE (IN_ID INTEGER, IN_FORUMID INTEGER, IN_NAMERU VARCHAR(80), IN_NAMEEN VARCHAR(80)) AS
BEGIN
  INSERT INTO DTOPIC (FID, FFORUMID, FREPLIESCOUNT, FNAMERU, FNAMEEN, FFIRSTREPLYID, FFIRSTCREATED, FLASTREPLYID,
      FLASTCREATED)
  VALUES (:IN_ID, :IN_FORUMID, 0, :IN_NAMERU, :IN_NAMEEN, 0, 'NOW', 0, 'NOW');
  UPDATE DFORUM SET FTOPICSCOUNT = FTOPICSCOUNT + 1 WHERE FID = :IN_FORUMID;
END^
CREATE PROCEDURE DTOPIC_PROPS (IN_ID INTEGER, IN_FORUMID INTEGER, IN_NAMERU VARCHAR(80), IN_NAMEEN VARCHAR(80)) AS
BEGIN
  UPDATE DTOPIC SET FFORUMID = :IN_FORUMID, FNAMERU = :IN_NAMERU, FNAMEEN = :IN_NAMEEN WHERE FID = :IN_ID;
END^
CREATE PROCEDURE DTOPIC_DELETE (IN_ID INTEGER, IN_FORUMID INTEGER) AS
BEGIN
  DELETE FROM DTOPIC WHERE FID = :IN_ID;
  UPDATE DFORUM SET FTOPICSCOUNT = FTOPICSCOUNT - 1 WHERE FID = :IN_FORUMID;
END^
CREATE PROCEDURE DTOPICWATCH_CREATE (IN_ID INTEGER, IN_TOPICID INTEGER, IN_AUTHORID INTEGER, IN_CHECKED TIMESTAMP,
    IN_REPLIESCOUNT INTEGER, IN_INFAV INTEGER, IN_INREC INTEGER, IN_INSUB INTEGER) AS
BEGIN
  INSERT INTO DTOPICWATCH VALUES (:IN_ID, :IN_TOPICID, :IN_AUTHORID, :IN_CHECKED, :IN_REPLIESCOUNT, :IN_INFAV,
      :IN_INREC, :IN_INSUB, 0, 0, 0);
END^
CREATE PROCEDURE DTOPICREPLY_DELETE (IN_ID INTEGER, IN_TOPICID INTEGER, IN_FORUMID INTEGER, IN_AUTHORID INTEGER) AS
BEGIN
  DELETE FROM DTOPICREPLY WHERE FID = :IN_ID;
  UPDATE DTOPIC SET FREPLIESCOUNT = FREPLIESCOUNT - 1 WHERE FID = :IN_TOPICID;
  UPDATE DFORUM SET FREPLIESCOUNT = FREPLIESCOUNT - 1 WHERE FID = :IN_FORUMID;
END^
CREATE PROCEDURE DNUMBER_CREATE (IN_ID INTEGER, IN_CREATED TIMESTAMP, IN_IPADDRESS VARCHAR(15),
    IN_VALUE VARCHAR(16)) AS
BEGIN
  INSERT INTO DNUMBER (FID, FCREATED, FTRIESCOUNT, FIPADDRESS, FVALUE) VALUES (:IN_ID, :IN_CREATED, 0, :IN_IPADDRESS,
      :IN_VALUE);
END^

-- Of a procedure that is replaced or dropped, all that matters is what it keeps from being dropped.
create procedure DBOOK_CREATE as begin delete from DBOOK; end^
create procedure DBOOK_PROPS as begin delete from DBOOK; end^
create procedure DBOOK_DELETE as begin delete from DBOOK; end^
create procedure DMATCH_CREATE as begin delete from DMATCH; end^
create procedure DMATCH_PROPS as begin delete from DMATCH; end^
create procedure DMATCH_DELETE as begin delete from DMATCH; end^
create procedure DMATCH_CLEAR as begin delete from DMATCH; end^
create procedure GUTIL_CLEARBASE as begin delete from DMATCH; end^
create procedure GBOOK_GENID as begin update DBOOK set FID = gen_id(GBOOK_ID, 1); end^
create procedure GMATCH_GENID as begin update DMATCH set FID = gen_id(GMATCH_ID, 1); end^
create procedure DSECTION_CREATE as begin exit; end^
create procedure DSECTION_PROPS as begin exit; end^
create procedure DTOPICREPLY_CREATE as begin exit; end^
create procedure DJUDGE_CREATE as begin exit; end^
create procedure DUSER_CREATE as begin update DUSER set FATTEMPTSEVER = 0; end^
create procedure DUSER_PROPS as begin update DUSER set FATTEMPTSEVER = 0; end^
create procedure DUSER_DELETE as begin update DUSER set FATTEMPTSEVER = 0; end^
create procedure DATTEMPT_CREATE as begin update DUSER set FATTEMPTSEVER = 0; end^
create procedure DATTEMPT_PROPS as begin update DUSER set FATTEMPTSEVER = 0; end^
create procedure ZUTIL_CLEARBASE as begin update DUSER set FATTEMPTSEVER = 0; end^
create procedure DPROBLEM_CREATE as begin update DPROBLEM set FMATCHID = 0, FBOOKID = 0, FACCEPTSEVER = 0; end^
create procedure DPROBLEM_DELETE as begin update DPROBLEM set FMATCHID = 0, FBOOKID = 0, FACCEPTSEVER = 0; end^
create procedure DPROBLEM_PROPS as begin update DPROBLEM set FMATCHID = 0, FBOOKID = 0, FACCEPTSEVER = 0; end^
create procedure DPROBLEMWATCH_CREATE as begin update DPROBLEMWATCH set FFIRSTACCEPTID = 0; end^
create procedure DATTEMPT_ACCEPT as begin update DPROBLEMWATCH set FFIRSTACCEPTID = 0; end^
create procedure DATTEMPT_REJECT as begin update DPROBLEMWATCH set FFIRSTACCEPTID = 0; end^

insert into DUSER values (1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, '2008-03-01', '', '', 'Ann', '', 'digest', '', '', '', '',
    '', '', '', '', '', '', '', '', '', '', 4, 1, 2, 0, '2008-03-01')^
insert into DUSER values (2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, '2008-03-01', '', '', 'Bob', '', 'digest', '', '', '', '',
    '', '', '', '', '', '', '', '', '', '', 0, 0, 0, 0, '2008-03-01')^
-- SQL knows neither the upper case of Cyrillic letters nor the letters that look like others.
insert into DUSER values (3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, '2008-03-02', '', '', 'Иван', '', 'digest', '', '', '', '',
    '', '', '', '', '', '', '', '', '', '', 0, 0, 0, 0, '2008-03-02')^
insert into DUSER values (4, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, '2008-03-02', '', '', 'Bob0', '', 'digest', '', '', '', '',
    '', '', '', '', '', '', '', '', '', '', 0, 0, 0, 0, '2008-03-02')^
insert into DSECTION values (0, 0, 0, '', '', '', '')^
insert into DBOOK values (0, 0, 0, '', '', '', '')^
insert into DBOOK values (7, 0, 1, '', 'Olympiads', '', '')^
insert into DMATCH values (0, 0, '2008-03-01', '2008-03-01', '2008-03-01', 0, 0, '', '', '', '', null)^
insert into DMATCH values (9, 0, '2008-03-01', '2008-03-01', '2008-03-01', 1, 1, '', 'Final', '', '', 'snapshot')^
insert into DFORUM values (1, 1, 3, '', '', '', '')^
insert into DFORUM values (2, 0, 0, '', '', '', '')^
insert into DFORUM values (3, 0, 0, '', '', '', '')^
insert into DPROBLEM values (30, 0, 0, '2008-03-01', 0, 0, 2, 2, 0, 1, 1, 1, 1, 1, 1, 1, 1, '', '', '', 'Sum', '', '',
    '', '', null, 'Add them', 5, 3, 1, 0, '2008-03-01', 9, 7, 'A', 'B', 'C', 'D')^
insert into DPROBLEMWATCH values (1, 30, 1, '2008-03-01', 0, 0, 0, 0, 0, 0, 6, 1, 4, 0, '2008-03-01', 0, '2008-03-01',
    0, '2008-03-01')^
insert into DATTEMPT values (1, 30, 1, 1, 0, '2008-03-01', 0, 0, 0, 1, 0, 'a.txt', 'source', null)^
insert into DATTEMPT values (2, 30, 1, 1, 0, '2008-03-01', 0, 0, 1, 2, 0, 'a.txt', 'source', null)^
insert into DATTEMPT values (3, 30, 1, 1, 0, '2008-03-01', 0, 0, 2, 12, 0, 'a.txt', 'source', null)^
insert into DJUDGE values (1, 30, 1, 1, '2008-03-01', 1, 2, 0, 'checker.pas', 'source', null, null)^
insert into DTOPIC values (1, 1, 3, 'Тема', 'Topic', 1, '2008-03-03 10:00', 3, '2008-03-03 12:00')^
insert into DTOPICREPLY values (1, 1, 1, 1, '2008-03-03 10:00', '', 'first', 0)^
insert into DTOPICREPLY values (2, 1, 1, 3, '2008-03-03 11:00', 'второй', '', 0)^
insert into DTOPICREPLY values (3, 1, 1, 4, '2008-03-03 12:00', '', 'latest', 0)^

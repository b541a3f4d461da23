10 
110 a$="MMLエラー[C;;Dあｂ]"
120 list v
121 locate 1,2
126 a$="zz"
136 a=len("1.5")+len("-4")
146 data c d e, z z
147 z=abs(sin(a)*cos(b))
152 x=not -a
162 if a then list 100-200 else auto
172 roll 1
272 error 5
282 goto 1533 extra:field #1,10 as a$
382 screene ,,3
482 save "-12"
483 talk "f1kon'nitiwa."
484 talk "not (a=b)"b)"b)":llist v
489 data "abcde",1
499 talk "a (1, 2)"
500 進数エラー[
600 data a
500 data 1,2,"ab",&hff,-3
615 kanji (0,0),1,"a","b" "c"
625 rem a remark:goto 9
635 paint (10,10),1,2
645 cload *a
655 data a$ = x to  y to 1
656 restore 1816:run 2046
756 resume
766 play "&h1f"
776 A$="部分シンタックスエラー[A$=B$=C$]"
print "YY"
791 put@ (0,0),a,pset
801 open "f" for input as #1
811 0-20
812 talk "(a$+b$":if a$<b$ or c>=d then print "x" else print "y"
817 i a then close #1
827 width 40,20
832 a b c=1:for i=1
842 printj "ab"
843 data "t120l8o58o58o5c;d;e",1
943 cload "a"
944 close 1:cload "a"
949 print "c":palet 1,2
950 a$="1 g"
955 resume next
965 talk " "
975 ey 1,"list"
985 play "a":talk "f1kon'nitiwa."
995 data a:b'c
1000 open "f" for input as #1
1010 input #1,a,b
1015 PRINT "A()"
1115 total=tot+1:tota=2
1125 data - 1 2 , 7:for i=1
1126 : rem x : ' y:put @(0,0),a%
1136 name "a" as ":' note
1141 TALK "D5"
1151 dims=
1161 bsave "f":renum 100,10,10
1166 llist v,a$(1)
1171 dsko$ 1,2,3
1176 2data "&h 1 f",1:width 40,20
1186 llist 10-
1286 ata ")=b$)",1
1296 A$="ABS ( 1 )"
1306 dsko$ ( d , t , s )
1296 roll 1:open "f" for input as #1
1317 pset (a,b),3:gosub 3399:'
1318 z=abs(sin(a)*cos(b))
1418 llist -:new
1428 open f$ as n
1528 a$="f2ka:o=b*;"
1533 LPRI$
1534 a=b*
1634 LOCATE:INPUT "Q";A,B$
1644 line (0,0),(10,10
1654 DELETE 10-20
1664 llist vvv
1674 data o=v+;c
1774 print "c"
1784 a$="to 5"
1794 o
1795 color 1,2,3,4
1805 goto 100 'back
1815 a (, j+1) = 2
1816 a=:error 5
1826 bload "f"
1926 a(1,2)=b(3)*-c+not d
1936 OUT &H10,1
1946 talk "sgn(1i)"
2046 if a= then 20
2056 pset* (10,20)
2061 play "ab $ (1)"
2071 kanji 1
2072 auto 100,10:if a$<b$ or c>=d then print "x" else print "y"
2071 DATA "A><B",1
2083 play:let a=b*2+c/3-int(d)
2093 data z z,"zz"
2103 a$="not"
2113 blf",r
2118 da	ta 1 g
2123 gotgotgoto 100 200
2128 cload?
2138 for i=1 to n step 2:s=s+a(i):next i:gosub 3892:return
2238 PRINT "F2KA:C D E":ERASE A
2243 data "a,b",c:poke &hfa00,peek(&hfa01)
2253 AUTO 00,
2353 進数エラー[1]
2363 list v
2368 circle (100,100),50,1
2378 a$="a"
2388 console:error 5
2398 for i=1
2408 talk "部分シンタックスエラー[1)]":roll 1
2508 play ,,,,,
2513 
2514 print #-1,a
2515 print "f2kyakyonyu"
2615 a$=er"
2616 data "X  Y",1:if x$="y" then k=k+1:goto 1634
2626 datra " - 1 2 ",1
2726 print a< >b
2736 roll 1
2746 list
2736 a$="--1"
2752 let a$="x"
2753 name "a","b"
2754 a$"a b"
2764 a$="fn ab (x+1)"
2774 play "+5"
2874 進数エラー[ZZ]
2875 if a$<b$ or c>=d then print "x" else print "y"
2885 play "ab $ (1)"
2886 A$="SECOD"
2986 talk "usr(a$)":key 1,"list"
2996 x=dskf(1,2,3)
3096 name "a" as "b"
3097 print " "
3107 X$=LEFT$(Y$,2)+MID$("ABC",2,1)+CHR$(65)
3112 goto100
3122 x=
3132 FILES
3137 on error# goto 100
3147 fr i=1 to )
3157 pset (a,b),3
3158 kanji 1
3168 CLOAD*A
3178 :auto ,
3278 play "GG"
3378 10進数エラー[ラー[ラー[
3383 a$="1 g":llist v
3393 data "a>=b",1:lprint a$
3394 clear 300:on error goto 1634
3399 if a then 10 'x else 20
3400 if a<b<c then 20
3405 taylk "f2ka:v=a+;"
3406 tron:troff
3416 kanji (0,0),1,&h3441 &h3442,&h3443
3421 for i=1
3521 csave *a
3621 ' note
3622 kill "x"
3627 print "fna$()"
3727 data "&h1*eqv 2",1
3737 list 10-20:put @(0,0),a%
3742 DATA "T120L8O5C;D;E",1
3747 bgm 1:for i=1
3757 print (a$=b$)
3767 returnnnn:read a,b$,c(1)
3772 if a then dsko$(1,2,3
3872 a:return

3892 load "",
3992 play "o4t120l8v15c+d-e#"
4002 for i=01) to 2)
4012 x
4022 
4032 
4037 list v,a(
4047 list 100-
4147 data ab"c
4247 talk "MMLエラー[ZZ]"
4257 play "num_value"
4267 data a=b o
4277 play "tan(1>)"
4282 data ZZ
4292 talk "f1kon'nitiw;a."
4297 進数エラー[O4C]
4307 data
4317 x=abs (1)
4327 name "a" as "b":b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
4317 a$="]":on error goto 1115
bgm 1:restore 1674:run 1674

4542 play "num_value"
4547 play "o4t120l8v15c+d-e#"
4548 letter=1
4558 print spc ( n ) tab(n+1):on k+1 gosub 827,827,827
4568 PLAY "T1 20":MERGE "M"
